#include "shell/ui/qt_user_dialogs.h"

#include "shell/ui/focus_return.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QIdentityProxyModel>
#include <QMessageBox>
#include <QRegularExpression>

namespace kvx {

QWidget *QtUserDialogs::parentFor(QObject *window) const
{
    // A window that asks before it shows (the export window refusing to open) hands
    // its dialogs to the window it stands over.
    for (auto *w = qobject_cast<QWidget *>(window); w; w = w->window()->parentWidget())
        if (w->window()->isVisible())
            return w->window();
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return m_parent;
}

UserDialogs::Answer QtUserDialogs::ask(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    return askFor(nullptr, text, buttons, icon, title);
}

UserDialogs::Answer QtUserDialogs::askFor(QObject *window, const QString &text, Buttons buttons, Icon icon,
                                          const QString &title)
{
    QWidget *parent = parentFor(window);
    const FocusReturn focusReturn(parent);
    QMessageBox box(parent);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    box.setText(text);
    switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::None: break;
    }
    // Return answers with the first button (OK, Yes, Retry) under every style. Left to
    // itself the box gives the focus, and with it Return, to the first button of its
    // layout, which is Cancel or No where the desktop puts that first (GTK's order).
    QMessageBox::StandardButton first = QMessageBox::Ok;
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        first = QMessageBox::Yes;
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        first = QMessageBox::Yes;
        break;
    case Buttons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        first = QMessageBox::Retry;
        break;
    }
    box.setDefaultButton(first);
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: return Answer::Cancel;
    }
}

namespace {

// The files as Qt's file system model gives them to the file dialog, with one picture
// for the header of the names. The model makes a new blank picture at every request
// (the room that keeps the header's title level with the names after their icons),
// and each repaint of the header put the new one into the pixmap cache.
class FileListModel final : public QIdentityProxyModel
{
public:
    FileListModel(QIcon &headerPicture, QObject *parent) : QIdentityProxyModel(parent), m_headerPicture(headerPicture)
    {
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        QVariant data = QIdentityProxyModel::headerData(section, orientation, role);
        if (role != Qt::DecorationRole || section != 0 || data.typeId() != QMetaType::QImage)
            return data;
        if (m_headerPicture.isNull())
            m_headerPicture = QIcon(QPixmap::fromImage(data.value<QImage>()));
        return m_headerPicture;
    }

private:
    QIcon &m_headerPicture;
};

// A pattern that takes each letter in either case: "*.bmp" gives "*.[bB][mM][pP]". A
// pattern that has classes of its own is left as it is.
QString eitherCase(const QString &pattern)
{
    if (pattern.contains(QLatin1Char('[')))
        return pattern;
    QString taken;
    for (const QChar c : pattern) {
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        if (lower == upper)
            taken += c;
        else
            taken += QLatin1Char('[') + lower + upper + QLatin1Char(']');
    }
    return taken;
}

// The filters as the dialog is given them, so that each offers the names of its files
// in any case of their extension (LOGO.BMP, logo.bmp and Logo.Bmp for "*.bmp"), as
// the program's own texts still show them.
//
// Qt's own dialog matches a filter's patterns in any case; GTK's file chooser (the
// file dialog under GNOME, Xfce and MATE) matches them in the case they are written.
// Both read character classes, so each pattern with letters is joined by one that
// takes either case, in a list of its own at the end of the entry:
// "BitMap Images (*.bmp) (*.bmp *.[bB][mM][pP])". Both take the patterns from that
// last list. GTK's chooser shows the name before the first parenthesis; Qt's own
// dialog, told to hide the filters' details, shows the entry without its last list,
// which is the program's text. The written pattern stays first: when the user chooses
// another filter, Qt's own save dialog gives the name in it the extension of the new
// filter's first pattern.
QStringList offeredFilters(const QStringList &filters)
{
    static const QRegularExpression listed(QStringLiteral("^(.*)\\(([^()]*)\\)$"));
    QStringList offered;
    for (const QString &filter : filters) {
        const QString shown = filter.simplified();
        const QRegularExpressionMatch match = listed.match(shown);
        QStringList patterns = (match.hasMatch() ? match.captured(2) : shown).split(u' ', Qt::SkipEmptyParts);
        for (const QString &pattern : QStringList(patterns))
            if (const QString other = eitherCase(pattern); !patterns.contains(other))
                patterns.append(other);
        offered.append(shown + QStringLiteral(" (") + patterns.join(u' ') + QLatin1Char(')'));
    }
    return offered;
}

UserDialogs::FileChoice runFileDialog(QWidget *parent, const UserDialogs::FileRequest &request,
                                      QFileDialog::AcceptMode mode, QIcon &headerPicture)
{
    const FocusReturn focusReturn(parent);
    // The start is a folder, or a file in a folder. The dialog opens in the folder; a
    // file is chosen once the dialog's file list is in place (it is marked when the
    // folder has been read).
    const QFileInfo start(request.start);
    const bool startsWithFile = !request.start.isEmpty() && !start.isDir();
    const bool folderExists = QFileInfo(start.absolutePath()).isDir();
    // Qt's own dialog names itself after what it does, a desktop's (GTK's file chooser)
    // shows only the title it is given.
    const QString title = !request.caption.isEmpty() ? request.caption
        : mode == QFileDialog::AcceptOpen            ? QFileDialog::tr("Open")
                                                     : QFileDialog::tr("Save As");
    QFileDialog dialog(parent, title,
                       !startsWithFile ? request.start : (folderExists ? start.absolutePath() : QString()));
    dialog.setProxyModel(new FileListModel(headerPicture, &dialog));
    if (startsWithFile)
        dialog.selectFile(start.fileName());
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList offered = offeredFilters(request.filters);
    if (!offered.isEmpty()) {
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(offered);
        dialog.selectNameFilter(offered.value(request.filterIndex));
    }
    UserDialogs::FileChoice choice;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return choice;
    choice.accepted = true;
    choice.path = dialog.selectedFiles().first();
    // The filter chosen comes back as it was given, or as Qt's own dialog showed it
    // (Qt 6.4).
    const QString chosen = dialog.selectedNameFilter();
    for (qsizetype i = 0; i < offered.size(); ++i) {
        if (chosen == offered[i] || chosen == request.filters[i].simplified()) {
            choice.filterIndex = int(i);
            break;
        }
    }
    return choice;
}

} // namespace

UserDialogs::FileChoice QtUserDialogs::openFile(const FileRequest &request)
{
    return openFileFor(nullptr, request);
}

UserDialogs::FileChoice QtUserDialogs::saveFile(const FileRequest &request)
{
    return saveFileFor(nullptr, request);
}

QString QtUserDialogs::chooseFolder(const QString &caption, const QString &start)
{
    return chooseFolderFor(nullptr, caption, start);
}

UserDialogs::FileChoice QtUserDialogs::openFileFor(QObject *window, const FileRequest &request)
{
    return runFileDialog(parentFor(window), request, QFileDialog::AcceptOpen, m_fileListHeader);
}

UserDialogs::FileChoice QtUserDialogs::saveFileFor(QObject *window, const FileRequest &request)
{
    return runFileDialog(parentFor(window), request, QFileDialog::AcceptSave, m_fileListHeader);
}

QString QtUserDialogs::chooseFolderFor(QObject *window, const QString &caption, const QString &start)
{
    QWidget *parent = parentFor(window);
    const FocusReturn focusReturn(parent);
    QFileDialog dialog(parent, caption.isEmpty() ? QFileDialog::tr("Find Directory") : caption, start);
    dialog.setProxyModel(new FileListModel(m_fileListHeader, &dialog));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace kvx
