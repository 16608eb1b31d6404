/*
 * Checks that AnsiEncode and AnsiDecode round-trip accented and euro text, and that a character
 * the code page lacks encodes as "?".
 */
#include "TestSupport.h"
#include "platform/Ansi.h"

#include <QTest>

class TestSmoke : public QObject {
    Q_OBJECT
private slots:
    void ansiRoundTrip() {
        const QString s = QStringLiteral("Sì € ok");
        QCOMPARE(orb::AnsiDecode(orb::AnsiEncode(s)), s);
        QCOMPARE(orb::AnsiEncode(QStringLiteral("Ж")), QByteArray("?"));
    }
};

QTEST_MAIN(TestSmoke)
#include "tst_Smoke.moc"
