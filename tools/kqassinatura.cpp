// Makes the vendor's key pair and signs the module programs that the workstations may take over from the database.
//
//   kqassinatura chaves CHAVE_PRIVADA        creates the private key file and prints the public key for the settings
//   kqassinatura assinar CHAVE_PRIVADA PROGRAMA   writes the signature beside the program, named like it with the
//                                                 extension ".sig" in place of its own
//
// The private key file is readable by its owner only and must stay with the vendor: the package never needs it.

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

int fail(const std::string& message)
{
    std::fprintf(stderr, "kqassinatura: %s\n", message.c_str());
    return 1;
}

std::string base64(const unsigned char* bytes, size_t size)
{
    std::string text(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1); // the terminating zero
    return text;
}

std::optional<Bytes> read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return in.bad() ? std::nullopt : std::optional(bytes);
}

/// Fails when the file exists: a key pair made again would orphan every signature of the old one.
bool writeNew(const std::filesystem::path& file, const std::string& text, mode_t mode)
{
    const int handle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode);
    if (handle < 0)
        return false;
    const bool written = ::write(handle, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(handle) == 0;
    return ::close(handle) == 0 && written;
}

int makeKeys(const std::filesystem::path& keyFile)
{
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    const std::string secret = base64(secretKey, sizeof secretKey) + "\n";
    sodium_memzero(secretKey, sizeof secretKey);
    if (!writeNew(keyFile, secret, S_IRUSR | S_IWUSR))
        return fail("não foi possível criar " + keyFile.string() + " (já existe?)");
    std::printf("[Atualizacao]\nChavePublica=%s\n", base64(publicKey, sizeof publicKey).c_str());
    return 0;
}

int sign(const std::filesystem::path& keyFile, const std::filesystem::path& program)
{
    const std::optional<Bytes> text = read(keyFile);
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    size_t length = 0;
    if (!text ||
        sodium_base642bin(secretKey, sizeof secretKey, reinterpret_cast<const char*>(text->data()), text->size(),
                          "\n\r ", &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length != sizeof secretKey)
        return fail("a chave privada " + keyFile.string() + " não pôde ser lida");

    const std::optional<Bytes> contents = read(program);
    if (!contents)
        return fail("não foi possível ler " + program.string());
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, contents->data(), contents->size(), secretKey);
    sodium_memzero(secretKey, sizeof secretKey);

    std::filesystem::path signatureFile = program;
    signatureFile.replace_extension(".sig");
    std::ofstream out(signatureFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(signature), sizeof signature);
    out.close();
    if (!out)
        return fail("não foi possível gravar " + signatureFile.string());
    std::printf("%s\n", signatureFile.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (sodium_init() < 0)
        return fail("não foi possível iniciar a biblioteca de criptografia");
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "chaves")
        return makeKeys(args[1]);
    if (args.size() == 3 && args[0] == "assinar")
        return sign(args[1], args[2]);
    std::fprintf(stderr, "uso: kqassinatura chaves CHAVE_PRIVADA\n"
                         "     kqassinatura assinar CHAVE_PRIVADA PROGRAMA\n");
    return 2;
}
