#include "SystemPrinter.h"

#include <QPrinter>

QPrinter& SystemPrinter()
{
    static QPrinter printer;
    return printer;
}
