// Makes the vendor's key pair and signs the module programs that the workstations may take over from the database.
//
//   kqassinatura chaves CHAVE_PRIVADA      creates the private key file and prints the public key for the settings
//   kqassinatura assinar CHAVE_PRIVADA PROGRAMA VERSAO
//                                          writes the signature of that program as that version of its module beside
//                                          it, named like it with the extension ".sig" in place of its own
//
// The private key file is readable by its owner only and must stay with the vendor: the package never needs it.
// Every error is told in Portuguese, as the rest of the product speaks. The tool ends with a status of 0 when it did
// all of its work and printed what it prints, 1 when it failed (a key whose public half could not be printed is
// removed again), and 2 when it was called the wrong way.

#include "components/internal/SignedProgram.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using kq::ModuleProgram;
using kq::ProgramVersion;

/// Carries the message that ends the tool.
struct Failure {
    std::string message;
};

/// The system's error, in the tool's language.
std::string reason(int error)
{
    switch (error) {
    case ENOENT: return "não existe";
    case EEXIST: return "já existe";
    case EACCES:
    case EPERM: return "sem permissão";
    case EISDIR: return "é uma pasta";
    case ENOTDIR: return "parte do caminho não é uma pasta";
    case ELOOP: return "há links simbólicos demais no caminho";
    case ENAMETOOLONG: return "o nome é longo demais";
    case ENOSPC: return "o disco está cheio";
    case EDQUOT: return "a cota de disco acabou";
    case EFBIG: return "o arquivo passa do tamanho permitido";
    case EROFS: return "o disco só permite leitura";
    case EIO: return "erro de leitura ou gravação no disco";
    case EPIPE: return "quem lia a saída já a fechou";
    default: return "erro " + std::to_string(error) + " do sistema (" + std::strerror(error) + ")";
    }
}

[[noreturn]] void fail(const std::string& what, int error = errno)
{
    throw Failure{what + ": " + reason(error)};
}

/// Closes the file when it goes.
class Handle {
public:
    explicit Handle(int handle) : handle_(handle) {}
    ~Handle()
    {
        if (handle_ >= 0)
            ::close(handle_);
    }
    Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    int get() const { return handle_; }
    /// Answers whether the file was closed without error.
    bool close() { return ::close(std::exchange(handle_, -1)) == 0; }

private:
    int handle_;
};

std::string base64(const unsigned char* bytes, size_t size)
{
    std::string text(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1); // the terminating zero
    return text;
}

/// Opens an existing file for reading; a folder or anything else that is not a plain file is refused before it is
/// opened, since opening a FIFO or a device could wait for ever, and again once open, in case it was swapped.
Handle openToRead(const std::filesystem::path& file, const std::string& what, struct stat& status)
{
    const auto refuse = [&] {
        if (S_ISDIR(status.st_mode))
            fail("não foi possível ler " + what + " " + file.string(), EISDIR);
        if (!S_ISREG(status.st_mode))
            throw Failure{what + " " + file.string() + " não é um arquivo comum"};
    };
    if (::stat(file.c_str(), &status) != 0)
        fail("não foi possível ler " + what + " " + file.string());
    refuse();
    Handle handle(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (handle.get() < 0 || ::fstat(handle.get(), &status) != 0)
        fail("não foi possível ler " + what + " " + file.string());
    refuse();
    if (::fcntl(handle.get(), F_SETFL, 0) != 0)
        fail("não foi possível ler " + what + " " + file.string());
    return handle;
}

/// Hands the file's bytes to `take`, a piece at a time.
template <typename Take>
void readAll(const Handle& handle, const std::string& what, const Take& take)
{
    std::vector<unsigned char> piece(1 << 16);
    for (;;) {
        const ssize_t got = ::read(handle.get(), piece.data(), piece.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail("não foi possível ler " + what);
        if (got == 0)
            return;
        take(piece.data(), size_t(got));
    }
}

/// Fails when the file exists: a key pair made again would orphan every signature of the old one.
void writeNew(const std::filesystem::path& file, const std::string& text, mode_t mode)
{
    const std::string what = "não foi possível criar " + file.string();
    Handle handle(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (handle.get() < 0)
        fail(what);
    const ssize_t written = ::write(handle.get(), text.data(), text.size());
    if (written < 0 || ::fsync(handle.get()) != 0 || !handle.close()) {
        const int error = errno;
        ::unlink(file.c_str());
        fail(what, error);
    }
    if (size_t(written) != text.size()) {
        ::unlink(file.c_str());
        fail(what, ENOSPC);
    }
}

/// Puts the bytes in place of the file under a new name of their own, so that a link found there is replaced and
/// never written through, and the file is never seen half written.
void replace(const std::filesystem::path& file, const unsigned char* bytes, size_t size)
{
    const std::string what = "não foi possível gravar " + file.string();
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    Handle handle(::mkostemp(temporary.data(), O_CLOEXEC));
    if (handle.get() < 0)
        fail(what);
    const auto failed = [&](int error) {
        ::unlink(temporary.c_str());
        fail(what, error);
    };
    if (::fchmod(handle.get(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) != 0)
        failed(errno);
    const ssize_t written = ::write(handle.get(), bytes, size);
    if (written < 0)
        failed(errno);
    if (size_t(written) != size)
        failed(ENOSPC);
    if (::fsync(handle.get()) != 0 || !handle.close() || ::rename(temporary.c_str(), file.c_str()) != 0)
        failed(errno);
}

/// Four numbers, as the programs tell their version: "1.0.1.0".
ProgramVersion parseVersion(const std::string& text)
{
    ProgramVersion version{};
    size_t part = 0;
    for (size_t from = 0; part < version.size(); ++part) {
        const size_t to = std::min(text.find('.', from), text.size());
        const char* const first = text.data() + from;
        const char* const last = text.data() + to;
        const bool digits = first != last && std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; });
        if (!digits || std::from_chars(first, last, version[part]).ec != std::errc())
            break;
        if (to == text.size()) {
            ++part;
            break;
        }
        from = to + 1;
    }
    if (part != version.size() || std::count(text.begin(), text.end(), '.') != 3)
        throw Failure{"a versão \"" + text + "\" não tem a forma de quatro números, como 1.0.1.0"};
    return version;
}

/// By the program's file name without folder or extension, in any case, as the workstations tell it.
const ModuleProgram& moduleOf(const std::filesystem::path& program)
{
    const std::string file = program.filename().string();
    const std::string name = file.substr(0, file.find('.'));
    std::string known;
    for (const ModuleProgram& module : kq::ModulePrograms) {
        if (name.size() == module.program.size() &&
            std::equal(name.begin(), name.end(), module.program.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return module;
        known += (known.empty() ? "" : ", ") + std::string(module.program);
    }
    throw Failure{"\"" + file + "\" não é o programa de um módulo; os nomes conhecidos são " + known};
}

void makeKeys(const std::filesystem::path& keyFile)
{
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    std::string secret = base64(secretKey, sizeof secretKey) + "\n";
    sodium_memzero(secretKey, sizeof secretKey);
    writeNew(keyFile, secret, S_IRUSR | S_IWUSR);
    sodium_memzero(secret.data(), secret.size());
    // A private key whose public half got lost would be of no use, and could not be made again under its name.
    if (std::printf("[Atualizacao]\nChavePublica=%s\n", base64(publicKey, sizeof publicKey).c_str()) < 0 ||
        std::fflush(stdout) != 0) {
        const int error = errno;
        ::unlink(keyFile.c_str());
        fail("não foi possível escrever a chave pública", error);
    }
}

/// The private key, from a file that nobody but its owner may read or change; wiped from memory when it goes.
struct SecretKey {
    explicit SecretKey(const std::filesystem::path& keyFile);
    ~SecretKey() { sodium_memzero(bytes, sizeof bytes); }
    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;

    unsigned char bytes[crypto_sign_SECRETKEYBYTES] = {};
};

SecretKey::SecretKey(const std::filesystem::path& keyFile)
{
    struct stat status {};
    const Handle handle = openToRead(keyFile, "a chave privada", status);
    if (status.st_mode & (S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH)) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%03o", unsigned(status.st_mode & 0777));
        throw Failure{"a chave privada " + keyFile.string() +
                      " pode ser lida ou alterada por outros usuários (permissões " + mode +
                      "): deixe-a só para o dono, com chmod 600"};
    }
    std::string text;
    readAll(handle, "a chave privada " + keyFile.string(), [&](const unsigned char* piece, size_t size) {
        if (text.size() + size > 1024)
            throw Failure{"a chave privada " + keyFile.string() + " não é um arquivo feito por kqassinatura chaves"};
        text.append(reinterpret_cast<const char*>(piece), size);
    });
    size_t length = 0;
    const bool decoded = sodium_base642bin(bytes, sizeof bytes, text.data(), text.size(), "\n\r ", &length, nullptr,
                                           sodium_base64_VARIANT_ORIGINAL) == 0 &&
                         length == sizeof bytes;
    sodium_memzero(text.data(), text.size());
    if (!decoded) {
        sodium_memzero(bytes, sizeof bytes); // the destructor of an unfinished object does not run
        throw Failure{"a chave privada " + keyFile.string() + " não é um arquivo feito por kqassinatura chaves"};
    }
}

/// Where the signature of that program goes: beside it, named like it with the extension ".sig" in place of its own.
std::filesystem::path signatureFileOf(const std::filesystem::path& program)
{
    std::string extension = program.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (extension == ".sig")
        throw Failure{"o programa " + program.string() + " tem o nome da sua própria assinatura, que o substituiria"};
    std::filesystem::path signatureFile = program;
    return signatureFile.replace_extension(".sig");
}

void sign(const std::filesystem::path& keyFile, const std::filesystem::path& program, const std::string& versionText)
{
    const ProgramVersion version = parseVersion(versionText);
    const ModuleProgram& module = moduleOf(program);
    const std::filesystem::path signatureFile = signatureFileOf(program);
    struct stat status {};
    const Handle contents = openToRead(program, "o programa", status);
    const SecretKey secretKey(keyFile);

    crypto_sign_state message;
    kq::BeginSignedProgram(message, module, version);
    readAll(contents, "o programa " + program.string(),
            [&](const unsigned char* bytes, size_t size) { crypto_sign_update(&message, bytes, size); });
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_final_create(&message, signature, nullptr, secretKey.bytes);

    replace(signatureFile, signature, sizeof signature);
    if (std::printf("%s\n", signatureFile.c_str()) < 0 || std::fflush(stdout) != 0)
        fail("a assinatura foi gravada em " + signatureFile.string() + ", mas não foi possível escrever o seu nome");
}

} // namespace

int main(int argc, char** argv)
{
    // Output that nobody reads any more is an error to handle, so that a key whose public half got lost goes too.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (sodium_init() < 0)
            throw Failure{"não foi possível iniciar a biblioteca de criptografia"};
        if (args.size() == 2 && args[0] == "chaves")
            makeKeys(args[1]);
        else if (args.size() == 4 && args[0] == "assinar")
            sign(args[1], args[2], args[3]);
        else {
            std::fprintf(stderr, "uso: kqassinatura chaves CHAVE_PRIVADA\n"
                                 "     kqassinatura assinar CHAVE_PRIVADA PROGRAMA VERSAO\n");
            return 2;
        }
    } catch (const Failure& failure) {
        std::fprintf(stderr, "kqassinatura: %s\n", failure.message.c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kqassinatura: erro inesperado (%s)\n", error.what());
        return 1;
    }
    return 0;
}
