#include "debug/ValueScanner.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void ValueScanner::SkipBlanks() {
  while (p_ < end_ && IsBlank(*p_)) ++p_;
}

bool ValueScanner::AtEndAfterBlanks() {
  SkipBlanks();
  return p_ == end_;
}

bool ValueScanner::Int(int* out) {
  const char* start = p_;
  SkipBlanks();
  bool negative = false;
  if (p_ < end_ && (*p_ == '+' || *p_ == '-')) negative = *p_++ == '-';
  const char* digits = p_;
  long long value = 0;
  while (p_ < end_ && *p_ >= '0' && *p_ <= '9') {
    value = value * 10 + (*p_++ - '0');
    if (value > 2147483648LL) break;
  }
  bool inRange = negative ? value <= 2147483648LL : value <= 2147483647LL;
  if (p_ == digits || !inRange || (p_ < end_ && *p_ >= '0' && *p_ <= '9')) {
    p_ = start;
    return false;
  }
  *out = static_cast<int>(negative ? -value : value);
  return true;
}

bool ValueScanner::Hex(uint32_t* out) {
  const char* start = p_;
  SkipBlanks();
  bool negative = false;
  if (p_ < end_ && (*p_ == '+' || *p_ == '-')) negative = *p_++ == '-';
  // "0x" is a prefix only when a hexadecimal digit follows it.
  if (end_ - p_ >= 3 && p_[0] == '0' && (p_[1] == 'x' || p_[1] == 'X') && HexDigit(p_[2]) >= 0) p_ += 2;
  const char* digits = p_;
  uint64_t value = 0;
  while (p_ < end_ && HexDigit(*p_) >= 0) {
    value = value * 16 + static_cast<uint64_t>(HexDigit(*p_++));
    if (value > 0xFFFFFFFFull) {
      p_ = start;
      return false;
    }
  }
  if (p_ == digits) {
    p_ = start;
    return false;
  }
  uint32_t v = static_cast<uint32_t>(value);
  *out = negative ? 0u - v : v;
  return true;
}

bool ValueScanner::Literal(char c) {
  if (p_ == end_ || *p_ != c) return false;
  ++p_;
  return true;
}

bool ValueScanner::Until(char stop, std::string* out) {
  const char* start = p_;
  while (p_ < end_ && *p_ != stop) ++p_;
  if (p_ == start) return false;
  out->assign(start, p_);
  return true;
}
