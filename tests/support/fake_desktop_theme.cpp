// The platform theme is built in as a static plugin.
#define QT_STATICPLUGIN

#include "support/fake_desktop_theme.h"

#include <QFont>
#include <QUrl>
#include <qpa/qplatformdialoghelper.h>
#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemeplugin.h>

using kvx::test::DesktopChooser;

namespace {

// A file chooser that answers at once from DesktopChooser's static fields and shows nothing;
// show() returning true tells Qt the native dialog is up.
class FakeDesktopChooser final : public QPlatformFileDialogHelper
{
public:
    bool defaultNameFilterDisables() const override { return false; }
    void setDirectory(const QUrl &folder) override { m_folder = folder; }
    QUrl directory() const override { return m_folder; }
    void selectFile(const QUrl &file) override { m_files = {file}; }
    QList<QUrl> selectedFiles() const override { return m_files; }
    void setFilter() override {}
    void selectNameFilter(const QString &filter) override { m_filter = filter; }
    QString selectedNameFilter() const override { return m_filter; }
    bool show(Qt::WindowFlags, Qt::WindowModality, QWindow *) override { return true; }
    void hide() override {}
    // As GTK's chooser does: the title and filters as they are, the filter chosen
    // coming back as one of the entries given.
    void exec() override
    {
        // Records the title, the filters and the initially selected filter for the test to read
        // back.
        DesktopChooser::title = options()->windowTitle();
        DesktopChooser::filters = options()->nameFilters();
        DesktopChooser::filterShownFirst = options()->initiallySelectedNameFilter();
        // An empty answer file stands for a cancelled dialog.
        if (DesktopChooser::answerFile.isEmpty()) {
            emit reject();
            return;
        }
        m_files = {QUrl::fromLocalFile(DesktopChooser::answerFile)};
        // A negative index keeps the current filter; an index past the list yields an empty
        // string, as QList::value does.
        if (DesktopChooser::answerFilter >= 0)
            m_filter = DesktopChooser::filters.value(DesktopChooser::answerFilter);
        emit accept();
    }

private:
    QUrl m_folder;
    QList<QUrl> m_files;
    QString m_filter;
};

class FakeDesktopTheme final : public QPlatformTheme
{
public:
    // Only file dialogs, and only while DesktopChooser::inUse is set, go native; every other
    // dialog stays Qt's own.
    bool usePlatformNativeDialog(DialogType type) const override { return type == FileDialog && DesktopChooser::inUse; }
    QPlatformDialogHelper *createPlatformDialogHelper(DialogType type) const override
    {
        return usePlatformNativeDialog(type) ? new FakeDesktopChooser : nullptr;
    }
    QVariant themeHint(ThemeHint hint) const override
    {
        // Fusion is named as the theme's style, so without a style override the run uses Fusion.
        return hint == StyleNames ? QVariant(QStringList{QStringLiteral("Fusion")}) : QPlatformTheme::themeHint(hint);
    }
    const QFont *font(Font) const override
    {
        // Every font role gets the same 14-point DejaVu Sans; the static object keeps the returned
        // pointer valid.
        static const QFont desktopFont(QStringLiteral("DejaVu Sans"), 14);
        return &desktopFont;
    }
};

} // namespace

class FakeDesktopThemePlugin : public QPlatformThemePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "fake_desktop_theme.json")
public:
    // The key and parameters are ignored: every request gets the fake theme.
    QPlatformTheme *create(const QString &, const QStringList &) override { return new FakeDesktopTheme; }
};

#include "fake_desktop_theme.moc"
