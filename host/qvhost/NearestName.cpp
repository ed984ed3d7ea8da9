#include "NearestName.h"

#include <algorithm>

namespace {

std::string Folded(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '-' || c == '_') continue;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

// Edits of single characters, a swap of two neighbours counting as one (optimal string alignment).
size_t Distance(const std::string& a, const std::string& b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

}  // namespace

std::string NearestName(const std::string& word, const std::vector<std::string>& candidates) {
  const std::string w = Folded(word);
  std::string best;
  size_t bestDistance = 0;
  for (const std::string& c : candidates) {
    std::string f = Folded(c);
    size_t d = Distance(w, f);
    // A word that starts a candidate ("conf" for "config") is close, too.
    if (w.size() >= 3 && f.compare(0, w.size(), w) == 0) d = std::min<size_t>(d, 1);
    if (best.empty() || d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  size_t allowed = std::max<size_t>(1, std::min<size_t>(3, w.size() / 3));
  return !best.empty() && bestDistance <= allowed ? best : "";
}

std::string DidYouMean(const std::string& word, const std::vector<std::string>& candidates) {
  std::string nearest = NearestName(word, candidates);
  return nearest.empty() ? "" : "; did you mean '" + nearest + "'?";
}
