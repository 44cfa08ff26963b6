// The Faultwise library's registration and class objects.

#include "errortrace/ErrorTrace.h"
#include "platform/com/Server.h"

namespace {

// The description is made once, on the first call, and shared afterwards; its single entry links
// ErrorTrace's identifier and program name to its factory.
const platform::com::ServerInfo& Server()
{
    static const platform::com::ServerInfo info{
        QStringLiteral("Faultwise"), faultwise::LIBID_Faultwise, faultwise::kTypeLibVersion,
        {{faultwise::CLSID_ErrorTrace, faultwise::kErrorTraceProgId, &platform::com::CreateInstanceOf<faultwise::ErrorTrace>}}};
    return info;
}

} // namespace

PLATFORM_COM_SERVER_EXPORTS(Server())
