// The nearest of a list of names to a mistyped word, for "did you mean" hints.
#pragma once
#include <string>
#include <vector>

// The candidate closest to word by edits of single characters (letter case and '-' and '_' not
// counted), or "" when none is close enough to be what was meant.
std::string NearestName(const std::string& word, const std::vector<std::string>& candidates);
// "; did you mean 'NAME'?" for the nearest candidate, or "" when there is none.
std::string DidYouMean(const std::string& word, const std::vector<std::string>& candidates);
