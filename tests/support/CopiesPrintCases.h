#pragma once
// The print command of the windows built on CopiesPrintWindow (job sheet, documents): the
// same cases and the same checks on the jobs, each test adding what its page must say.

#include "FakeServices.h"

#include <QTest>

namespace orbtest {

// Columns copiesText, dialog (-1: cancelled; 0: as proposed; n: n chosen there), jobs and
// staysOpen: the field's count decides the jobs, whatever the dialog chose.
inline void addCopiesPrintRows() {
    QTest::addColumn<QString>("copiesText");
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("one") << "1" << 0 << 1 << false;
    QTest::newRow("two") << "2" << 0 << 2 << false;
    QTest::newRow("empty means one") << "" << 0 << 1 << false;
    QTest::newRow("blank means one") << " " << 0 << 1 << false;
    QTest::newRow("non-digit means one") << "x" << 0 << 1 << false;
    QTest::newRow("digit and letter mean one") << "2a" << 0 << 1 << false;
    QTest::newRow("dialog count overridden") << "2" << 5 << 2 << false;
    QTest::newRow("zero closes") << "0" << 0 << 0 << false;
    QTest::newRow("cancelled dialog") << "3" << -1 << 0 << true;
}

// Queues the dialog's answer of a row.
inline void queuePrintChoice(ServicesGuard &s, int dialog) {
    if (dialog != 0)
        s->printChoices.push(dialog < 0 ? std::nullopt : std::optional<int>(dialog));
}

// One proposal, the row's count of jobs, no message, every job one ended portrait page.
// The caller returns when QTest::currentTestFailed().
inline void verifyCopiesJobs(ServicesGuard &s, bool open, bool staysOpen, int jobs) {
    QCOMPARE(open, staysOpen);
    QCOMPARE(s->printDialogProposals.size(), 1);
    QCOMPARE(s->jobs.size(), jobs);
    QVERIFY(s->messages.isEmpty());
    for (const auto &job : s->jobs) {
        QVERIFY(job->ended());
        QCOMPARE(job->pages(), 1);
    }
    for (orb::PageOrientation o : s->jobOrientations)
        QCOMPARE(o, orb::PageOrientation::Portrait);
}

} // namespace orbtest
