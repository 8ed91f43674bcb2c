/*
 * Unpacks one complete Brotli stream with a single call to the library's decoder, into a buffer
 * allocated at the expected size. The counters left after that call tell whether stream and stored
 * size agree; every mismatch becomes a decode_failed result.
 */
#include "brotli_decode.hpp"

#include <brotli/decode.h>
#include <memory>

namespace zahlenhain::shell {

namespace {
// Lets the handle free the decoder on every return path.
struct decoder_deleter {
    void operator()(BrotliDecoderState* state) const noexcept {
        BrotliDecoderDestroyInstance(state);
    }
};
using decoder_handle = std::unique_ptr<BrotliDecoderState, decoder_deleter>;
} // namespace

result<std::string> brotli_decompress(std::string_view compressed, std::size_t decoded_size) {
    decoder_handle decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
    if (!decoder) {
        return fail(error_code::decode_failed, "cannot decompress: decoder allocation failed");
    }
    std::string out(decoded_size, '\0');
    const auto* next_in = reinterpret_cast<const std::uint8_t*>(compressed.data());
    std::size_t available_in = compressed.size();
    auto* next_out = reinterpret_cast<std::uint8_t*>(out.data());
    std::size_t available_out = out.size();
    // Advances the pointers and lowers the counts, so afterwards available_in is the unread input
    // and available_out the unfilled space. The decoder cannot write beyond decoded_size.
    const auto state = BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in,
                                                     &available_out, &next_out, nullptr);
    switch (state) {
    case BROTLI_DECODER_RESULT_SUCCESS:
        // Success only means that the stream's end was reached, so leftover input and unfilled
        // output need their own checks.
        if (available_in != 0) {
            return fail(error_code::decode_failed, "cannot decompress: data after stream end");
        }
        if (available_out != 0) {
            return fail(error_code::decode_failed, "cannot decompress: stream is shorter than "
                                                   "its stored size");
        }
        return out;
    // The buffer filled up before the stream ended.
    case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        return fail(error_code::decode_failed,
                    "cannot decompress: stream is longer than its stored size");
    case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        return fail(error_code::decode_failed, "cannot decompress: stream is truncated");
    case BROTLI_DECODER_RESULT_ERROR:
        break;
    }
    // The error code is held by the decoder, so the message must be built while the handle still
    // owns it.
    return fail(error_code::decode_failed,
                std::string("cannot decompress: ") +
                    BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder.get())));
}

} // namespace zahlenhain::shell
