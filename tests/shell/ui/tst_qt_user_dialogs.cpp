#include "shell/ui/qt_user_dialogs.h"
#include "support/queued_input.h"
#include "support/test_main.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>

#include <functional>

using namespace kvx;
using namespace kvx::test;

Q_DECLARE_METATYPE(UserDialogs::Buttons)
Q_DECLARE_METATYPE(UserDialogs::Answer)

namespace {

// Message boxes order their buttons as GTK does (Cancel before OK) under this style, as
// under GNOME's, Xfce's and MATE's theme.
class GtkButtonOrder final : public QProxyStyle
{
public:
    GtkButtonOrder() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::GnomeLayout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Does `act` with the dialog of the given kind once it stands, from its own event loop.
template <class Dialog> void whenItStands(std::function<void(Dialog *)> act)
{
    QTimer::singleShot(0, [act] {
        Dialog *dialog = nullptr;
        if (QTest::qWaitFor([&] { return (dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())); }))
            act(dialog);
    });
}

} // namespace

class TestQtUserDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Return answers each question with its first button, whatever order and focus the
    // style gives the buttons.
    void returnAnswersWithTheFirstButton_data()
    {
        QTest::addColumn<bool>("gtkOrder");
        QTest::addColumn<UserDialogs::Buttons>("buttons");
        QTest::addColumn<UserDialogs::Answer>("answer");
        using B = UserDialogs::Buttons;
        using A = UserDialogs::Answer;
        for (const bool gtk : {false, true}) {
            const char *order = gtk ? "GTK's order" : "Qt's own order";
            QTest::addRow("OK, %s", order) << gtk << B::Ok << A::Ok;
            QTest::addRow("OK or Cancel, %s", order) << gtk << B::OkCancel << A::Ok;
            QTest::addRow("Yes or No, %s", order) << gtk << B::YesNo << A::Yes;
            QTest::addRow("Yes, No or Cancel, %s", order) << gtk << B::YesNoCancel << A::Yes;
            QTest::addRow("Retry or Cancel, %s", order) << gtk << B::RetryCancel << A::Retry;
        }
    }
    void returnAnswersWithTheFirstButton()
    {
        QFETCH(bool, gtkOrder);
        QFETCH(UserDialogs::Buttons, buttons);
        QFETCH(UserDialogs::Answer, answer);
        const QString style = QApplication::style()->name();
        if (gtkOrder)
            QApplication::setStyle(new GtkButtonOrder);
        QWidget window;
        window.show();
        QtUserDialogs dialogs(&window);
        bool cancelFirst = false;
        whenItStands<QMessageBox>([&](QMessageBox *box) {
            const QList<QAbstractButton *> shown = box->buttons();
            QAbstractButton *cancel =
                box->button(QMessageBox::Cancel) ? box->button(QMessageBox::Cancel) : box->button(QMessageBox::No);
            for (QAbstractButton *b : shown)
                cancelFirst = cancelFirst || (cancel && b != cancel && cancel->x() < b->x());
            postKey(box, Qt::Key_Return);
        });
        const UserDialogs::Answer given = dialogs.askFor(
            &window, QStringLiteral("Are you sure? in process data will eliminate"), buttons, {}, QString());
        if (gtkOrder)
            QApplication::setStyle(QStyleFactory::create(style));
        QCOMPARE(given, answer);
        QCOMPARE(cancelFirst, gtkOrder && buttons != UserDialogs::Buttons::Ok);
    }
};

KVX_TEST_MAIN(TestQtUserDialogs)

#include "tst_qt_user_dialogs.moc"
