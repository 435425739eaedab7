#pragma once
#include <QByteArray>

#include <cstddef>
#include <memory>
#include <optional>

namespace vantrel::platform {

// The SHA-256 digest of a stream of bytes, taken by the system's OpenSSL library.
//
// The library is loaded on the first digest, not with the program: most starts take no
// digest, and OpenSSL's tables would otherwise stay in memory from the first frame on.
// Loading is done once per process and is safe from any thread; a digest may be taken on
// any thread, one digest per thread at a time. Move-only.
class Sha256 {
public:
    // A new digest; none when the library or its SHA-256 cannot be had.
    static std::optional<Sha256> start();

    ~Sha256();
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    // Adds the next bytes; false when the library refuses them (the digest is then lost).
    bool add(const char* data, std::size_t size);

    // The 32 bytes of the digest of everything added; none when it cannot be finished.
    // The digest is spent: nothing more may be added after it.
    std::optional<QByteArray> finish();

private:
    struct Context;
    explicit Sha256(std::unique_ptr<Context> context);
    std::unique_ptr<Context> context_;
};

}  // namespace vantrel::platform
