// The window program's libcrypto, loaded at its first hash of a description
// to publish instead of at the start: the library and its relocations cost
// every start of the window time and half a megabyte. No library of the
// system loads another at a function's first call, so these two do, in
// place of libcrypto's own for the program's code.
#include <dlfcn.h>
#include <openssl/evp.h>

namespace {

// The function of libcrypto, or null when the library cannot be loaded.
template <class Function> Function* fromCrypto(const char* name) {
    static void* const library = dlopen(LOTRIX_CRYPTO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    return library != nullptr ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

} // namespace

extern "C" const EVP_MD* EVP_sha256() {
    static auto* const sha256 = fromCrypto<const EVP_MD*()>("EVP_sha256");
    return sha256 != nullptr ? sha256() : nullptr;
}

// Fails as libcrypto's does, with 0, when the library is missing.
extern "C" int EVP_Digest(const void* data, size_t count, unsigned char* md, unsigned int* size,
                          const EVP_MD* type, ENGINE* impl) {
    static auto* const digest = fromCrypto<decltype(EVP_Digest)>("EVP_Digest");
    return digest != nullptr && type != nullptr ? digest(data, count, md, size, type, impl) : 0;
}
