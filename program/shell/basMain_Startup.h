#pragma once
// The program's entry routine: settings, splash window, main window and keyword list.

#include <functional>
#include <memory>

namespace pugi {
class xml_document;
}

namespace basMain {

// Makes the document that reads the keyword file; raises a VbError when it cannot be made.
using XmlDocumentFactory = std::function<std::unique_ptr<pugi::xml_document>()>;
// Replaces how the document is made (tests); an empty factory restores the default.
void SetXmlDocumentFactory(XmlDocumentFactory factory);

// Wires the windows the main window's commands open by name (the export dialog); Main does it.
void WireShellWindows();

// Brings the program up. False when the program must end at once (the keyword document cannot be made,
// or the user exited while the main window loaded); otherwise the program lives for as long as the main
// window is loaded.
bool Main();

} // namespace basMain
