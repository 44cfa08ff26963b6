// The library's registration and class object exports.

#include "JumpwireObject.h"
#include "platform/com/Server.h"

namespace {

// Built on the first call and kept for good, so the returned reference stays valid. Its one class
// entry ties the identifier and program name to JumpwireObject's factory.
const platform::com::ServerInfo& Server()
{
    using namespace platform::com;
    static const ServerInfo info{JumpwireKit::kTypeLibName, JumpwireKit::LIBID_JumpwireKit, JumpwireKit::kTypeLibVersion,
                                 {ServerClass{JumpwireKit::CLSID_Jumpwire, JumpwireKit::kProgID,
                                              &CreateInstanceOf<JumpwireKit::JumpwireObject>, true}}};
    return info;
}

} // namespace

PLATFORM_COM_SERVER_EXPORTS(Server())
