#pragma once
// Generated VBScript sources for measuring whole runs: many procedures, nested blocks, long lines,
// comments and strings, deterministic for a given size.

#include <QString>
#include <QStringList>

namespace benchcorpus {

// About `bytes` of VBScript in files of about `fileBytes` each, written into `folder`; returns their paths.
QStringList WriteCorpus(const QString& folder, qint64 bytes, qint64 fileBytes = 256 * 1024);

// The same bytes as the files at `paths`, one after another, in one file; returns its path.
QString WriteJoined(const QStringList& paths, const QString& file);

// One procedure whose Select Case has `cases` Case lines, each with a statement; returns its path.
QString WriteSelectCase(const QString& file, int cases);

// `depth` nested If blocks around one statement, a line each, with CRLF line ends; returns its path.
QString WriteNestedIfs(const QString& file, int depth);

// The .vbs files of a folder, sorted by name.
QStringList SourcesIn(const QString& folder);

} // namespace benchcorpus
