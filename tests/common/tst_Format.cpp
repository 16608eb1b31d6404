/*
 * Checks that orb::FormatSetup, even when run twice, makes the default locale and a QDoubleSpinBox
 * write numbers with a decimal comma and no group separators, and short dates with the day first.
 */
#include "TestSupport.h"
#include "common/Format.h"

#include <QDoubleSpinBox>
#include <QLocale>
#include <QTest>

class TestFormat : public QObject {
    Q_OBJECT
private slots:
    void widgetsUseTheDecimalComma() {
        orb::FormatSetup();
        orb::FormatSetup(); // a second run changes nothing
        const QLocale l;
        QCOMPARE(l.decimalPoint(), QStringLiteral(","));
        QCOMPARE(l.toString(12.5), QStringLiteral("12,5"));
        QCOMPARE(l.toString(1234567.25, 'f', 2), QStringLiteral("1234567,25"));
        QVERIFY(l.toString(QDate(2026, 12, 11), QLocale::ShortFormat).startsWith(QStringLiteral("11/12/")));
        QDoubleSpinBox spin;
        spin.setDecimals(2);
        spin.setMaximum(1e9);
        spin.setValue(1250.5);
        QCOMPARE(spin.text(), QStringLiteral("1250,50"));
    }
};

QTEST_MAIN(TestFormat)
#include "tst_Format.moc"
