// Calls into the platform side's classes through the Java Native Interface.
#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "engine/services/Seams.h"

namespace platform {

// Until there is a virtual machine, every class counts as missing.
void setVirtualMachine(JavaVM* machine);

std::unique_ptr<engine::PlatformCalls> makeJniCalls();

// A null string reads as an empty one.
std::string textOf(JNIEnv* environment, jstring string);

}  // namespace platform
