#pragma once

#include <QString>

#include <vector>

namespace porun::assets {

// Removes any offset, scales the peak to just under full scale and fades the
// first and last milliseconds, so the sound starts and ends without a click.
std::vector<float> finishSound(std::vector<float> samples, int rate);

// Writes 16-bit PCM mono WAV. Returns false when the file cannot be written.
bool writeWav(const QString& path, const std::vector<float>& samples, int rate);

} // namespace porun::assets
