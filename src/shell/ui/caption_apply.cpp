/*
 * Applies per-language texts and caption fonts to the controls of a window, and reads the texts
 * back, finding each control by its object name. Every lookup goes through windowControl, which
 * accepts a widget only when its top-level window is the given window. A ControlText entry names a
 * control, the property to use and, for tabs and list items, which part. applyControlText and
 * controlText handle the same properties and widget types in the same way. The font helpers build
 * fonts from lists of candidate families, and applyCaptionFonts sets a family and, where one is
 * listed, a point size on each listed control.
 */
#include "shell/ui/caption_apply.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace kvx {

QWidget *windowControl(const QWidget &window, const QString &objectName)
{
    // findChildren searches the whole tree and can return several widgets with the name; the first
    // whose top-level window is this one wins, so controls inside a child dialog, which has its
    // own window, are never picked.
    const auto found = window.findChildren<QWidget *>(objectName);
    for (QWidget *w : found)
        if (w->window() == &window)
            return w;
    return nullptr;
}

namespace {

QString objectNameOf(const ControlText &entry)
{
    // The object name is built from the entry's Latin-1 name and index, the same way
    // applyCaptionFonts builds the keys for its size table.
    return ControlRef{QString::fromLatin1(entry.name), entry.index}.objectName();
}

} // namespace

bool applyControlText(const QWidget &window, const ControlText &entry, bool japanese)
{
    QWidget *w = windowControl(window, objectNameOf(entry));
    if (!w)
        return false;
    const QString text = entry.text(japanese);
    switch (entry.property) {
    case TextProperty::Caption:
    case TextProperty::SeriesCaption: {
        // A SeriesCaption entry reports success for a matching button, label or group box but
        // leaves its text as it is.
        const bool set = entry.property == TextProperty::Caption;
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (set)
                b->setText(text);
            return true;
        }
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (set)
                l->setText(text);
            return true;
        }
        if (auto *g = qobject_cast<QGroupBox *>(w)) {
            if (set)
                g->setTitle(text);
            return true;
        }
        // Any other widget type can't take a caption and reports false.
        return false;
    }
    case TextProperty::BoxText:
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->setText(text);
            return true;
        }
        if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
            p->setPlainText(text);
            return true;
        }
        return false;
    case TextProperty::TabCaption:
        // A part beyond the last tab or list item reports false and changes nothing.
        if (auto *t = qobject_cast<QTabWidget *>(w); t && entry.part < t->count()) {
            t->setTabText(entry.part, text);
            return true;
        }
        return false;
    case TextProperty::ListItem:
        // Setting an item's text keeps the selection.
        if (auto *c = qobject_cast<QComboBox *>(w); c && entry.part < c->count()) {
            c->setItemText(entry.part, text);
            return true;
        }
        return false;
    // Every widget has a tooltip, so a found control always succeeds.
    case TextProperty::ToolTip: w->setToolTip(text); return true;
    }
    return false;
}

void applyWindowTexts(QWidget &window, std::span<const ControlText> texts, bool japanese)
{
    for (const ControlText &entry : texts) {
        // An entry named after the window itself sets the title; the success of every other entry
        // is not checked.
        if (window.objectName() == QLatin1String(entry.name))
            window.setWindowTitle(entry.text(japanese));
        else
            applyControlText(window, entry, japanese);
    }
}

QString controlText(const QWidget &window, const ControlText &entry)
{
    QWidget *w = windowControl(window, objectNameOf(entry));
    if (!w)
        return QString();
    switch (entry.property) {
    case TextProperty::Caption:
    case TextProperty::SeriesCaption:
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->text();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        if (auto *g = qobject_cast<QGroupBox *>(w))
            return g->title();
        return QString();
    case TextProperty::BoxText:
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            return p->toPlainText();
        return QString();
    case TextProperty::TabCaption:
        // No range check here; Qt returns an empty string for a part that doesn't exist.
        if (auto *t = qobject_cast<QTabWidget *>(w))
            return t->tabText(entry.part);
        return QString();
    case TextProperty::ListItem:
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->itemText(entry.part);
        return QString();
    case TextProperty::ToolTip: return w->toolTip();
    }
    return QString();
}

QStringList installedCaptionFamilies(bool japanese)
{
    // The candidate list must not be empty, since its first entry is taken unchecked.
    const QStringList candidates = captionFontCandidates(japanese);
    // The language's own font name always leads, so a system that has it uses it.
    // Asked by name, not looked up among the listed families: a Japanese locale
    // lists a font under its Japanese name ("IPA Pゴシック" for IPAPGothic).
    QStringList families{candidates.first()};
    for (qsizetype i = 1; i < candidates.size(); ++i)
        if (QFontDatabase::hasFamily(candidates[i]))
            families << candidates[i];
    return families;
}

namespace {

QFont ownFont(const QStringList &families, QFont::StyleHint hint)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSize(InterfaceFontPoints);
    return font;
}

} // namespace

QFont interfaceFont()
{
    return ownFont(interfaceFontCandidates(), QFont::SansSerif);
}

QFont fixedFont()
{
    return ownFont(fixedFontCandidates(), QFont::TypeWriter);
}

void useProgramFonts()
{
    QApplication::setFont(interfaceFont());
}

void applyCaptionFonts(const QWidget &window, bool japanese)
{
    const QStringList families = installedCaptionFamilies(japanese);
    QHash<QString, double> sizes;
    // Sizes are keyed by object name, so a control gets a fixed size only when it is listed here.
    for (const FontSizeSetting &s : captionFontSizes())
        sizes.insert(ControlRef{QString::fromLatin1(s.name), s.index}.objectName(), s.points);
    for (const ControlRef &c : controlObjects(captionFontControls())) {
        const QString name = c.objectName();
        QWidget *w = windowControl(window, name);
        if (!w)
            continue;
        // Only the family (and a fixed size) is set; everything else still comes from
        // the surroundings, so a switch back restores the font exactly. A weight or an
        // underline the window gave the control itself (a bold caption, a link) stays.
        QFont font;
        font.setFamilies(families);
        if (w->font().resolveMask() & QFont::WeightResolved)
            font.setWeight(w->font().weight());
        if (w->font().resolveMask() & QFont::UnderlineResolved)
            font.setUnderline(w->font().underline());
        // A control with no listed size keeps the size it inherits.
        if (const auto size = sizes.constFind(name); size != sizes.constEnd())
            font.setPointSizeF(*size);
        w->setFont(font);
    }
}

bool setControlToolTip(const QWidget &window, const ControlRef &control, const QString &text)
{
    QWidget *w = windowControl(window, control.objectName());
    if (!w)
        return false;
    w->setToolTip(text);
    return true;
}

} // namespace kvx
