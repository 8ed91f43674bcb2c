#include "brotli_decode.hpp"

#include <array>
#include <brotli/decode.h>
#include <memory>

namespace zahlenhain::shell {

namespace {
struct decoder_deleter {
    void operator()(BrotliDecoderState* state) const noexcept {
        BrotliDecoderDestroyInstance(state);
    }
};
using decoder_handle = std::unique_ptr<BrotliDecoderState, decoder_deleter>;
constexpr std::size_t block_size = 4096;
} // namespace

result<std::string> brotli_decompress(std::string_view compressed) {
    decoder_handle decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
    if (!decoder) {
        return fail(error_code::decode_failed, "cannot decompress: decoder allocation failed");
    }
    std::string out;
    out.reserve(compressed.size());
    std::array<std::uint8_t, block_size> block{};
    const auto* next_in = reinterpret_cast<const std::uint8_t*>(compressed.data());
    std::size_t available_in = compressed.size();
    while (true) {
        std::uint8_t* next_out = block.data();
        std::size_t available_out = block.size();
        const auto state = BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in,
                                                         &available_out, &next_out, nullptr);
        out.append(reinterpret_cast<const char*>(block.data()), block.size() - available_out);
        switch (state) {
        case BROTLI_DECODER_RESULT_SUCCESS:
            if (available_in != 0) {
                return fail(error_code::decode_failed, "cannot decompress: data after stream end");
            }
            return out;
        case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
            continue;
        case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
            return fail(error_code::decode_failed, "cannot decompress: stream is truncated");
        case BROTLI_DECODER_RESULT_ERROR:
            break;
        }
        return fail(error_code::decode_failed,
                    std::string("cannot decompress: ") +
                        BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder.get())));
    }
}

} // namespace zahlenhain::shell
