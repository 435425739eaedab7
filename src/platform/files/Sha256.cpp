#include "platform/files/Sha256.h"

#include <dlfcn.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <string>

namespace vantrel::platform {

namespace {

// The library's digest functions, looked up once; all of them or none.
struct CryptoFunctions {
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&EVP_DigestInit_ex) init = nullptr;
    decltype(&EVP_DigestUpdate) update = nullptr;
    decltype(&EVP_DigestFinal_ex) final = nullptr;
    bool complete() const { return newContext && freeContext && sha256 && init && update && final; }
};

template <typename F>
void lookUpCrypto(void* handle, const char* name, F& into) {
    into = reinterpret_cast<F>(::dlsym(handle, name));
}

CryptoFunctions loadCrypto() {
    CryptoFunctions f;
    // The run-time name of the library whose headers the program was built with. Its
    // symbols stay its own; it stays loaded for the rest of the process.
    const std::string library = "libcrypto.so." + std::to_string(OPENSSL_SHLIB_VERSION);
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return f;
    lookUpCrypto(handle, "EVP_MD_CTX_new", f.newContext);
    lookUpCrypto(handle, "EVP_MD_CTX_free", f.freeContext);
    lookUpCrypto(handle, "EVP_sha256", f.sha256);
    lookUpCrypto(handle, "EVP_DigestInit_ex", f.init);
    lookUpCrypto(handle, "EVP_DigestUpdate", f.update);
    lookUpCrypto(handle, "EVP_DigestFinal_ex", f.final);
    return f.complete() ? f : CryptoFunctions{};
}

// Loaded by the first caller, whichever thread it is on; the others wait for it.
const CryptoFunctions& cryptoFunctions() {
    static const CryptoFunctions loaded = loadCrypto();
    return loaded;
}

}  // namespace

struct Sha256::Context {
    EVP_MD_CTX* state = nullptr;
    ~Context() {
        if (state) cryptoFunctions().freeContext(state);
    }
};

Sha256::Sha256(std::unique_ptr<Context> context) : context_(std::move(context)) {}
Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

std::optional<Sha256> Sha256::start() {
    const CryptoFunctions& f = cryptoFunctions();
    if (!f.complete()) return std::nullopt;
    auto context = std::make_unique<Context>();
    context->state = f.newContext();
    if (!context->state || f.init(context->state, f.sha256(), nullptr) != 1) return std::nullopt;
    return Sha256(std::move(context));
}

bool Sha256::add(const char* data, std::size_t size) {
    if (!context_ || !context_->state) return false;
    if (cryptoFunctions().update(context_->state, data, size) == 1) return true;
    context_.reset();
    return false;
}

std::optional<QByteArray> Sha256::finish() {
    if (!context_ || !context_->state) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const bool done = cryptoFunctions().final(context_->state, digest, &length) == 1;
    context_.reset();
    if (!done || length != 32) return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(digest), int(length));
}

}  // namespace vantrel::platform
