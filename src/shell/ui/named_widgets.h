#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace kvx {

// A widget with the object name the program knows it by (the name the tutorial, the
// caption table and the tests look it up by); an empty name leaves it unnamed.
template <typename Widget, typename... Args> Widget *named(const QString &name, Args &&...args)
{
    auto *w = new Widget(std::forward<Args>(args)...);
    if (!name.isEmpty())
        w->setObjectName(name);
    return w;
}

inline QPushButton *button(const QString &name, const QString &caption)
{
    return named<QPushButton>(name, caption);
}

inline QLabel *label(const QString &name, const QString &caption)
{
    return named<QLabel>(name, caption);
}

inline QLineEdit *box(const QString &name, const QString &text)
{
    return named<QLineEdit>(name, text);
}

inline QGroupBox *frame(const QString &name, const QString &caption)
{
    return named<QGroupBox>(name, caption);
}

// A list whose items come from outside (paths, device and image names): it is as wide
// as the given number of characters whatever it holds, so a long item never widens
// the window; the drop-down still shows the items whole.
inline void fixListWidth(QComboBox *list, int characters)
{
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(characters);
}

// The widget's background in the colour, and its texts in black or white, whichever
// stands out from it (greyed, as far as they stay readable, while disabled). What
// stands on it without colours of its own takes both: its labels, option buttons,
// check boxes and frame titles. (Buttons and lists keep the desktop's faces with the
// desktop's texts on them.)
void fillBackground(QWidget *w, const QColor &colour);

// The widget's background and texts in the desktop's colours for a ground of that role
// (the window's, or a button face's with the button text), whatever the colours of
// what it stands on; they follow the desktop's palette when it changes.
void fillDesktopColours(QWidget *w, QPalette::ColorRole ground = QPalette::Window);

// A push button's face in the colour, its caption in black or white, whichever stands
// out from it; or the usual face and caption for an invalid colour. The colours go into
// the button's palette, which the style paints the face from. (With a style sheet the
// style would be handed a new palette at every paint; as it keeps each face it paints
// in the application's pixmap cache under the palette's identity, every repaint of the
// button would add a picture to the cache.)
void showFaceColour(QAbstractButton *b, const QColor &colour);

// The widget's text (a label's, an option button's) in the colour, or in a darker or
// lighter shade of it where the colour would not stand out from what the widget stands
// on; the shade follows that ground when it changes (the desktop's palette).
void showTextColour(QWidget *w, const QColor &colour);

// A page for a tab control: an empty widget whose QVBoxLayout the panel fills; the
// main window's layout puts it into its tab control.
inline QWidget *tabPage()
{
    auto *page = new QWidget;
    new QVBoxLayout(page);
    return page;
}

} // namespace kvx
