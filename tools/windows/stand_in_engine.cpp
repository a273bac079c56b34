// A stand-in for the Kirikiri engine in the tests of the Windows build: it writes the
// arguments it was given, one a line in UTF-8, into "<its own path>.arguments" and ends with
// the status that the file "<its own path>.status" holds (0 without it). The tests copy it
// under an engine's name (krkrz.exe, ...) wherever they need one.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

std::wstring OwnPath() {
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring self = OwnPath();
    std::FILE* record = _wfopen((self + L".arguments").c_str(), L"wb");
    if (record == nullptr)
        return 100;
    for (int i = 1; i < argc; ++i)
        std::fprintf(record, "%s\n", Utf8(argv[i]).c_str());
    std::fclose(record);
    int status = 0;
    if (std::FILE* file = _wfopen((self + L".status").c_str(), L"rb")) {
        if (std::fscanf(file, "%d", &status) != 1)
            status = 101;
        std::fclose(file);
    }
    return status;
}
