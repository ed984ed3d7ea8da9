/*
 * Holds one registry key at a time and reads, writes or deletes values through it. Open or Create
 * must succeed first; until then the value methods return false. Both close the previous key
 * before trying, so a failed attempt leaves the object without a key. Open asks for read rights
 * only, so writing and deleting need a key from Create.
 */
#include "win32/RegistryKey.h"

#include <windows.h>

#include <vector>

static HKEY RootKey(RegistryRoot root) {
  return root == RegistryRoot::kLocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

CRegistryKey::~CRegistryKey() { Close(); }

void CRegistryKey::Close() {
  if (key_) RegCloseKey(static_cast<HKEY>(key_));
  key_ = nullptr;
}

bool CRegistryKey::Open(RegistryRoot root, const std::string& subkey) {
  Close();
  HKEY key = nullptr;
  if (RegOpenKeyExA(RootKey(root), subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  key_ = key;
  return true;
}

bool CRegistryKey::Create(RegistryRoot root, const std::string& subkey) {
  Close();
  HKEY key = nullptr;
  if (RegCreateKeyExA(RootKey(root), subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_READ | KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  key_ = key;
  return true;
}

bool CRegistryKey::ReadString(const std::string& name, size_t maxChars, std::string* value) const {
  if (!key_) return false;
  // The spare byte leaves room for the terminating zero: with maxChars 10 the system is offered 11
  // bytes, and a value that needs more makes the query fail.
  std::vector<char> buffer(maxChars + 1, 0);
  DWORD type = 0;
  DWORD size = static_cast<DWORD>(buffer.size());
  if (RegQueryValueExA(static_cast<HKEY>(key_), name.c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS)
    return false;
  // REG_EXPAND_SZ text is returned as stored, with its environment variables not expanded.
  if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
  // The stored bytes need not end in a zero; never read past what was written.
  size_t length = 0;
  while (length < size && length < maxChars && buffer[length]) ++length;
  value->assign(buffer.data(), length);
  return true;
}

bool CRegistryKey::WriteString(const std::string& name, const std::string& value) {
  if (!key_) return false;
  // The size counts the terminating zero, which belongs to REG_SZ data: "abc" is stored as 4
  // bytes.
  return RegSetValueExA(static_cast<HKEY>(key_), name.c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

bool CRegistryKey::DeleteValue(const std::string& name) {
  if (!key_) return false;
  return RegDeleteValueA(static_cast<HKEY>(key_), name.c_str()) == ERROR_SUCCESS;
}
