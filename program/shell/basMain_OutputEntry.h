#pragma once
// The entry of every output run: the Print, Preview and Export commands and the export dialog hand their
// request here, and the engine runs it when its turn to draw comes.

#include "program/engine/OutputRequest.h"

namespace basMain {

// The request of a run in mode over the file list's items, with the settings as stored now.
OutputRequest RequestFor(OutputMode mode);
// The entry of every output run: hands the request to the engine when one of its items is ticked. A run
// asked for while a sample draws starts when the sample is done; the main window stays disabled until
// the run has ended.
void PreviewObjects(const OutputRequest& request);

} // namespace basMain
