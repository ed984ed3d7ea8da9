/*
 * Turns an image's bytes into Motorola S-record or Intel hex text. Both converters cut the bytes
 * into pieces of 16 and give each to a record writer, which emits the fields as hex while summing
 * them for the checksum. Byte offsets in the input serve directly as load addresses.
 */
#include "ImageFormats.h"

#include <cstdint>
#include <vector>

// Writes the low eight bits as two digits; callers mask or limit larger values themselves.
static void AddHex(std::string& out, unsigned value) {
  static const char kDigits[] = "0123456789ABCDEF";
  out += kDigits[(value >> 4) & 15];
  out += kDigits[value & 15];
}

// One S-record: type, address of addressBytes bytes, data.
static void AddSRecord(std::string& out, char type, uint32_t address, int addressBytes, const uint8_t* data,
                       size_t length) {
  // The count covers the address, the data and the checksum byte: a full S3 record has 4 + 16 + 1
  // = 21, written as 15.
  unsigned count = static_cast<unsigned>(addressBytes + length + 1);
  unsigned sum = count;
  out += 'S';
  out += type;
  AddHex(out, count);
  // The address goes out with its highest byte first.
  for (int i = addressBytes - 1; i >= 0; --i) {
    unsigned b = (address >> (8 * i)) & 0xFF;
    sum += b;
    AddHex(out, b);
  }
  for (size_t i = 0; i < length; ++i) {
    sum += data[i];
    AddHex(out, data[i]);
  }
  // The end record S7 has count 5 and address 0, so the sum is 05 and the checksum FA:
  // "S70500000000FA".
  AddHex(out, ~sum & 0xFF);
  out += "\r\n";
}

std::string ToSRecords(const std::string& bytes, const std::string& name) {
  std::string out;
  const uint8_t* data = reinterpret_cast<const uint8_t*>(bytes.data());
  // Cutting the name at 64 characters keeps the count within its single byte: 2 + 64 + 1 = 67.
  std::string head = name.substr(0, 64);
  AddSRecord(out, '0', 0, 2, reinterpret_cast<const uint8_t*>(head.data()), head.size());
  for (size_t at = 0; at < bytes.size(); at += 16) {
    size_t n = bytes.size() - at < 16 ? bytes.size() - at : 16;
    AddSRecord(out, '3', static_cast<uint32_t>(at), 4, data + at, n);
  }
  AddSRecord(out, '7', 0, 4, nullptr, 0);
  return out;
}

// One Intel hex record.
static void AddHexRecord(std::string& out, unsigned type, unsigned address, const uint8_t* data, size_t length) {
  unsigned sum = static_cast<unsigned>(length) + ((address >> 8) & 0xFF) + (address & 0xFF) + type;
  out += ':';
  AddHex(out, static_cast<unsigned>(length));
  AddHex(out, (address >> 8) & 0xFF);
  AddHex(out, address & 0xFF);
  AddHex(out, type);
  for (size_t i = 0; i < length; ++i) {
    sum += data[i];
    AddHex(out, data[i]);
  }
  // The outer mask matters when the low byte of the sum is 0: 0x100 has to become 00.
  AddHex(out, (0x100 - (sum & 0xFF)) & 0xFF);
  out += "\r\n";
}

std::string ToIntelHex(const std::string& bytes) {
  std::string out;
  const uint8_t* data = reinterpret_cast<const uint8_t*>(bytes.data());
  uint32_t block = 0;
  for (size_t at = 0; at < bytes.size(); at += 16) {
    uint32_t upper = static_cast<uint32_t>(at) >> 16;
    // At offset 0x10000 upper becomes 1 and ":020000040001F9" is written first. A record cannot
    // straddle two blocks, because offsets are multiples of 16 and so is the block size.
    if (upper != block) {
      uint8_t high[2] = {static_cast<uint8_t>(upper >> 8), static_cast<uint8_t>(upper)};
      AddHexRecord(out, 4, 0, high, 2);
      block = upper;
    }
    size_t n = bytes.size() - at < 16 ? bytes.size() - at : 16;
    AddHexRecord(out, 0, static_cast<unsigned>(at & 0xFFFF), data + at, n);
  }
  AddHexRecord(out, 1, 0, nullptr, 0);
  return out;
}
