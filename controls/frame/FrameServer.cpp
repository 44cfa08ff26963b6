// The library's registration and class object exports.

#include "FrameObject.h"
#include "platform/com/Server.h"

namespace {

// Built on the first call and kept from then on, so the returned reference stays valid between
// calls; C++ makes this first construction safe against concurrent callers.
const platform::com::ServerInfo& Server()
{
    using namespace platform::com;
    static const ServerInfo info{bwFrame::kTypeLibName, bwFrame::LIBID_bwFrame, bwFrame::kTypeLibVersion,
                                 {ServerClass{bwFrame::CLSID_Frame, bwFrame::kProgID,
                                              &CreateInstanceOf<bwFrame::FrameObject>, true}}};
    return info;
}

} // namespace

PLATFORM_COM_SERVER_EXPORTS(Server())
