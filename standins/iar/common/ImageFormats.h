// The converter's output formats of an image's bytes, loaded from address 0.
#pragma once
#include <string>

// Motorola S-records: an S0 head carrying name, S3 data records of up to 16 bytes with 32-bit
// addresses, an S7 end record; each record's checksum is the ones' complement of the low byte of
// the sum of its count, address and data bytes. Lines end in CR LF.
std::string ToSRecords(const std::string& bytes, const std::string& name);
// Intel hex: data records (type 00) of up to 16 bytes, an extended linear address record (type 04)
// before the first record of each 64 KB block above the first, the end record ":00000001FF"; each
// record's checksum is the two's complement of the low byte of the sum of its bytes. CR LF lines.
std::string ToIntelHex(const std::string& bytes);
