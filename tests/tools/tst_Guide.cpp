/*
 * Checks the guide PDF the build writes: it must contain the guide's title, every help topic's
 * title, and the first 30 characters of each paragraph. Whitespace is simplified on both sides so
 * pdftotext's layout breaks don't matter. Empty text means pdftotext is missing, and the test is
 * then skipped.
 */
#include "FakeServices.h"
#include "common/HelpTopics.h"

#include <QFileInfo>
#include <QTest>

class TestGuide : public QObject {
    Q_OBJECT
private slots:
    // The build writes the guide; it names every help topic.
    void guideHoldsEveryTopic() {
        const QString pdf = QStringLiteral(ORB_BINARY_DIR "/Guida.pdf");
        QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(pdf));
        const QString text = orbtest::pdfText(pdf).simplified();
        if (text.isEmpty())
            QSKIP("pdftotext is not available");
        QVERIFY(text.contains(QStringLiteral("Orbisan — Guida all'utilizzo del software")));
        const auto topics = orb::AllHelpTopics();
        QVERIFY(!topics.isEmpty());
        for (const orb::HelpTopic *t : topics) {
            QVERIFY2(text.contains(t->title.simplified()), qPrintable(t->title));
            for (const QString &p : t->paragraphs)
                QVERIFY2(text.contains(p.simplified().left(30)), qPrintable(p.left(60)));
        }
    }
};

QTEST_MAIN(TestGuide)
#include "tst_Guide.moc"
