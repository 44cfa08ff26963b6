#pragma once
// The program's current printer object: the printer that the common-dialog control's print dialog
// chooses and sets up. It starts on the system's default printer.

class QPrinter;

QPrinter& SystemPrinter();
