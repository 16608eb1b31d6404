#pragma once
// The archives the list benchmark reads: a shop's data made up from pools of Italian names,
// cities, products and texts, with a share of records repeated whole or nearly whole as shops'
// archives have them, the same every time for the same size (a fixed seed), written in large
// blocks.

#include <QDate>
#include <QString>
#include <QStringList>

namespace orb::bench {

enum class Kind { Computer, Customer, Article, JobSheet, Contract, Document };

QString KindName(Kind kind);        // "computer", "customer", ...
QStringList KindNames();            // every kind, in the order "--kind all" runs them

// The day the benchmark runs on, whatever the clock says: expiries, pending lists, the year
// archives and their dates follow from it, so that two runs list the same lines.
QDate BenchToday();
// The year archives' year ("2026").
QString BenchYear();

// The folder that keeps the kind's archives of `records` records under `base` (with its
// trailing separator). Its name carries the generator's version.
QString ArchiveFolder(Kind kind, const QString &base, int records);
// The files of a kind in `folder` (with its trailing separator): the archive the kind's
// windows read first, then any other one it needs.
QStringList ArchiveFiles(Kind kind, const QString &folder);
// The record size of the kind's archive.
int RecordSize(Kind kind);
// Whether the archives of `records` records are all there.
bool ArchivesReady(Kind kind, const QString &folder, int records);
// Writes the kind's archives anew and returns how many records repeat an earlier one. The
// quote and receipt archives of the documents are links to the invoice archive: one set of
// records, read three ways, at the disk cost of one. Throws std::runtime_error when a file
// cannot be written, having removed what it wrote (std::bad_alloc too).
int WriteArchives(Kind kind, const QString &folder, int records);

} // namespace orb::bench
