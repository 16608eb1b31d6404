#include "TestSupport.h"
#include "platform/Application.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace orb;

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    // An exception thrown by a click handler is shown in a plain box, and the next click
    // is handled as usual.
    void handlerExceptionIsShown_data() {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with a text") << true << QStringLiteral("Unable to write to /tmp/nessuna cartella/Orbisan.ini");
        QTest::newRow("without a text") << false << QStringLiteral("Si è verificato un errore imprevisto.");
    }
    void handlerExceptionIsShown() {
        QFETCH(bool, standard);
        QFETCH(QString, shown);
        orbtest::ServicesGuard g;
        QPushButton button(QStringLiteral("Salva"));
        int clicks = 0;
        QObject::connect(&button, &QPushButton::clicked, [&] {
            ++clicks;
            if (standard)
                throw std::runtime_error(shown.toStdString());
            throw 42;
        });
        orbtest::activate(&button);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        QCOMPARE(g->messages.size(), 2);
        QCOMPARE(g->messages[0].kind, MsgKind::Plain);
        QCOMPARE(g->messages[0].text, shown);
        QVERIFY(!button.isDown());
    }

    // Exceptions from timers and posted work stop there too; the event loop keeps running.
    void loopGoesOn() {
        orbtest::ServicesGuard g;
        QTimer::singleShot(0, [] { throw std::runtime_error("primo"); });
        bool reached = false;
        QTimer::singleShot(20, [&] { reached = true; });
        QTRY_VERIFY(reached);
        QCOMPARE(g->messages.size(), 1);
        QCOMPARE(g->messages[0].text, QStringLiteral("primo"));
    }
};

int main(int argc, char **argv) {
    Application app(argc, argv);
    TestApplication t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_Application.moc"
