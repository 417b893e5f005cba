/*
 * Calls static methods by class, name and descriptor, on whichever thread asks. Each request
 * builds a Call, which gets the thread's environment, looks the method up, runs it and releases
 * its local references when it goes out of scope. A missing machine, class or method shows as
 * found() being false, and exceptions are cleared along the way.
 */
#include "platform/JniCalls.h"

#include <atomic>
#include <vector>

namespace platform {
namespace {

using Method = engine::PlatformCalls::Method;
using Argument = engine::PlatformCalls::Argument;

std::atomic<JavaVM*> virtualMachine = nullptr;

// A thread that we attached has to be detached before it ends, or the machine waits for it for ever.
struct Attachment {
    JNIEnv* environment = nullptr;

    explicit Attachment(JavaVM* machine) {
        machine->AttachCurrentThread(reinterpret_cast<void**>(&environment), nullptr);
    }
    ~Attachment() {
        if (environment) virtualMachine.load()->DetachCurrentThread();
    }
};

JNIEnv* environmentOfThisThread() {
    JavaVM* machine = virtualMachine;
    if (!machine) return nullptr;
    JNIEnv* environment = nullptr;
    // A thread that is already attached is used as it is and not detached by us, since its
    // attachment may belong to someone else.
    if (machine->GetEnv(reinterpret_cast<void**>(&environment), JNI_VERSION_1_4) == JNI_OK)
        return environment;
    // Built when the thread first gets here and destroyed as the thread ends, which is when it
    // detaches. One attachment thus serves all of the thread's calls.
    thread_local const Attachment attachment(machine);
    return attachment.environment;
}

// One call to a static method, from its lookup to the release of every local reference that it made.
// Whatever the platform side throws on the way is dropped.
class Call {
public:
    // Without an environment method_ stays null, so callers must ask found() before anything else.
    // The destructor then has no references to release and never touches the null jni_.
    explicit Call(const Method& method) : jni_(environmentOfThisThread()) {
        if (!jni_) return;
        owner_ = keep(jni_->FindClass(method.owner));
        if (owner_) method_ = jni_->GetStaticMethodID(owner_, method.name, method.descriptor);
        dropException();
    }

    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    ~Call() {
        for (jobject reference : references_) jni_->DeleteLocalRef(reference);
    }

    bool found() const { return method_ != nullptr; }

    void forNothing(std::initializer_list<Argument> arguments) {
        jni_->CallStaticVoidMethodA(owner_, method_, convert(arguments).data());
        dropException();
    }

    jobject forObject(std::initializer_list<Argument> arguments) {
        return keep(jni_->CallStaticObjectMethodA(owner_, method_, convert(arguments).data()));
    }

    // A null result, also the one left by an exception, becomes an empty text.
    std::string forText() { return textOf(jni_, static_cast<jstring>(forObject({}))); }

    void onResult(const char* name) {
        jobject instance = forObject({});
        // The method is looked up in the getter's own class, so the getter has to return an
        // instance of that class.
        jmethodID method = instance ? jni_->GetMethodID(owner_, name, "()V") : nullptr;
        if (method) jni_->CallVoidMethod(instance, method);
        dropException();
    }

private:
    void dropException() const {
        if (jni_->ExceptionCheck()) jni_->ExceptionClear();
    }

    // Clears the exception that a failed call may have left, because most JNI functions must not
    // be called while one is pending. A reference that is not null is noted for the destructor.
    template <class Reference>
    Reference keep(Reference reference) {
        dropException();
        if (reference) references_.push_back(reference);
        return reference;
    }

    std::vector<jvalue> convert(std::initializer_list<Argument> arguments) {
        std::vector<jvalue> values;
        for (const Argument& argument : arguments) {
            jvalue& value = values.emplace_back();
            if (const auto* flag = std::get_if<bool>(&argument)) value.z = *flag;
            if (const auto* number = std::get_if<int>(&argument)) value.i = *number;
            if (const auto* text = std::get_if<std::string>(&argument)) {
                // The new string has to outlive the call that it is an argument of, so it is
                // released only with the whole Call.
                value.l = keep(jni_->NewStringUTF(text->c_str()));
            }
        }
        return values;
    }

    JNIEnv* jni_;
    jclass owner_ = nullptr;
    jmethodID method_ = nullptr;
    std::vector<jobject> references_;
};

class JniCalls final : public engine::PlatformCalls {
public:
    bool call(const Method& method, std::initializer_list<Argument> arguments) override {
        Call call(method);
        if (!call.found()) return false;
        // The return type follows the closing bracket, so "(I)V" returns nothing. Any other
        // descriptor goes through the object call and must therefore name a class or array as its
        // result.
        if (std::string_view(method.descriptor).ends_with(")V")) {
            call.forNothing(arguments);
        } else {
            call.forObject(arguments);
        }
        // Tells that the method was found and called, even if it threw.
        return true;
    }

    void callOnInstance(const Method& getter, const char* name) override {
        Call call(getter);
        if (call.found()) call.onResult(name);
    }

    std::optional<std::string> callForText(const Method& method) override {
        Call call(method);
        return call.found() ? std::optional(call.forText()) : std::nullopt;
    }
};

}  // namespace

void setVirtualMachine(JavaVM* machine) { virtualMachine = machine; }

std::unique_ptr<engine::PlatformCalls> makeJniCalls() { return std::make_unique<JniCalls>(); }

std::string textOf(JNIEnv* environment, jstring string) {
    const char* characters = string ? environment->GetStringUTFChars(string, nullptr) : nullptr;
    if (!characters) return {};
    // Copied before the release below, after which the characters are no longer valid.
    std::string text = characters;
    environment->ReleaseStringUTFChars(string, characters);
    return text;
}

}  // namespace platform
