#pragma once

#include <stdint.h>

// The entry points of the native library `host-agent`: all that the game may call. docs/host.md lists the
// keys.
//
// Texts are NUL-terminated UTF-8 and flags are 0 or 1. In both directions a pointer is good only during the
// call. The callbacks may come on any thread.

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

/// How many characters the buffer of `HostAgent_GetCacheDir` holds.
enum { kHostAgentPathCapacity = 4096 };

typedef void (*HostAgentMessageCallback)(int32_t key, int32_t state, const uint8_t* bytes, int32_t size,
                                         uint8_t dataType);
typedef void (*HostAgentAnswerCallback)(int32_t key, int64_t token, const uint8_t* record, int32_t size);

void HostAgent_HostStarted(void);
/// Registers the receiver of pushes; null unregisters it.
void HostAgent_SetMessageProxy(HostAgentMessageCallback callback);
/// Registers the receiver of answers to `HostAgent_CallNativeCallBack`; null unregisters it.
void HostAgent_SetConnectionCallback(HostAgentAnswerCallback callback);

void HostAgent_Share(const char* path, int32_t mediaType, int32_t mediaPlatform, int32_t showMark);
void HostAgent_Save(const char* path, int32_t mediaType, int32_t showMark);
/// Hands control back to the host, which ends the game.
void HostAgent_Return(int32_t state, int64_t code);

/// A one-way message of any data type.
void HostAgent_HostPostMessage(int32_t key, int32_t state, const uint8_t* bytes, int32_t size,
                               uint8_t dataType);
/// A one-way call.
void HostAgent_CallNative(int32_t key, const uint8_t* record, int32_t size);
/// A call that is answered at once. Gives null, or bytes to release with `HostAgent_DestroyByteArray`.
uint8_t* HostAgent_CallNativeReturn(int32_t key, const uint8_t* record, int32_t size, int32_t* answerSize);
void HostAgent_DestroyByteArray(uint8_t* answer);
/// A request that is answered later, under `token`.
void HostAgent_CallNativeCallBack(int32_t key, int64_t token, const uint8_t* record, int32_t size);

/// Writes the cache directory and its length.
void HostAgent_GetCacheDir(char* buffer, int32_t* length);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
