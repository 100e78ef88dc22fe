// The headless token reader and the keys it produces, run through a fresh engine.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display_model.h"
#include "engine/engine.h"
#include "headless/headless.h"
#include "keys/dispatcher.h"

// Parses the whole input before pressing anything, so a text refused at some token never reaches
// an engine, then presses the accepted keys in order on one engine, so later keys meet the state
// that earlier ones left.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string tokens(reinterpret_cast<const char*>(data), size);
  std::vector<numora::HeadlessKey> keys;
  std::string error;
  if (!numora::ParseKeyTokens(tokens, keys, error)) return 0;
  numora::Engine engine;
  numora::DisplayModel display;
  engine.AttachDisplay(&display);
  for (const auto& key : keys) {
    engine.state.keyAtHand.keySource = numora::kSourceKeyboard;
    numora::DispatchKey(engine, key.code);
  }
  return 0;
}
