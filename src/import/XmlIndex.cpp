// The element index of the XML reader: segments of records, reserved up front and grown by half.
#include <cstdlib>

#include "import/XmlReader.h"

void CXmlReader::FreeIndex() {
  for (int32_t i = 0; i < segmentCount_; ++i) std::free(segments_[i]);
  std::free(segments_);
  segments_ = nullptr;
  segmentCount_ = 0;
  allocated_ = 0;
  nextFree_ = 0;
}

// Segments of kSegmentSize records; only the last one may be shorter.
bool CXmlReader::ReserveIndex(int32_t records) {
  FreeIndex();
  int32_t count = (records + kSegmentSize - 1) >> kSegmentBits;
  segments_ = static_cast<ElemRecord**>(std::calloc(size_t(count), sizeof(ElemRecord*)));
  if (!segments_) return false;
  for (int32_t i = 0; i < count; ++i) {
    int32_t size = i + 1 < count ? kSegmentSize : records - i * kSegmentSize;
    segments_[i] = static_cast<ElemRecord*>(std::malloc(size_t(size) * sizeof(ElemRecord)));
    if (!segments_[i]) return false;
    segmentCount_ = i + 1;
    allocated_ += size;
  }
  return true;
}

// Grows by half the records in use: the last segment up to full size, or one new segment.
bool CXmlReader::GrowIndex() {
  int32_t add = nextFree_ / 2;
  if (add < 8) add = 8;
  if (allocated_ > 0x7FFFFFFF - add) return false;
  int32_t last = segmentCount_ - 1;
  int32_t lastSize = last >= 0 ? allocated_ - last * kSegmentSize : kSegmentSize;
  if (lastSize < kSegmentSize) {
    int32_t size = lastSize + add < kSegmentSize ? lastSize + add : kSegmentSize;
    void* grown = std::realloc(segments_[last], size_t(size) * sizeof(ElemRecord));
    if (!grown) return false;
    segments_[last] = static_cast<ElemRecord*>(grown);
    allocated_ += size - lastSize;
    return true;
  }
  void* table = std::realloc(segments_, size_t(segmentCount_ + 1) * sizeof(ElemRecord*));
  if (!table) return false;
  segments_ = static_cast<ElemRecord**>(table);
  int32_t size = add < kSegmentSize ? add : kSegmentSize;
  segments_[segmentCount_] = static_cast<ElemRecord*>(std::malloc(size_t(size) * sizeof(ElemRecord)));
  if (!segments_[segmentCount_]) return false;
  ++segmentCount_;
  allocated_ += size;
  return true;
}
