#pragma once

#include "engine/Engine.h"
#include "host/HostAgentApi.h"

namespace tricklet::HostSDK {

/// The entry points of the native library. Only the files of this folder call them.
namespace NativeBridge {

using ::HostAgent_CallNative;
using ::HostAgent_CallNativeCallBack;
using ::HostAgent_CallNativeReturn;
using ::HostAgent_DestroyByteArray;
using ::HostAgent_GetCacheDir;
using ::HostAgent_HostPostMessage;
using ::HostAgent_HostStarted;
using ::HostAgent_Return;
using ::HostAgent_Save;
using ::HostAgent_SetConnectionCallback;
using ::HostAgent_SetMessageProxy;
using ::HostAgent_Share;

}  // namespace NativeBridge

/// `Guarded` for a callback from the library: no exception may unwind into it, and only the main thread may
/// log.
template <class Work>
void GuardedOnAnyThread(Work&& work) {
    if (Engine::IsMainThread()) return Guarded(work);
    try {
        work();
    } catch (const std::exception& error) {
        Engine::Post([what = std::string(error.what())] { Log::Error("{}", what); });
    }
}

}  // namespace tricklet::HostSDK
