/*
 * Encodes sample channels into an Ogg Vorbis file. WriteOgg opens the file and feeds an Encoder in
 * chunks. The Encoder writes the headers when it is built, then turns samples into blocks, packets
 * and pages. A final call with no frames brings out what the encoder still holds, and only then is
 * the file checked for errors.
 */
#include "synth/ogg_file.h"

#include <algorithm>
#include <fstream>

#include <vorbis/vorbisenc.h>

namespace synth {
namespace {

constexpr size_t kFramesAtOnce = 4096;
// A fixed number, not a random one, keeps the output the same from run to run.
constexpr int kSerialNumber = 1;

// The encoder's state from the first header to the last page.
class Encoder {
public:
    Encoder(std::ostream& out, int channelCount, int sampleRate, float quality) : out(out) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channelCount, sampleRate, quality) != 0)
            throw std::runtime_error{"The encoder refuses these settings"};
        vorbis_analysis_init(&analysis, &info);
        vorbis_block_init(&analysis, &block);
        ogg_stream_init(&stream, kSerialNumber);

        vorbis_comment noComments{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&analysis, &noComments, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        // Flushing closes the page after the headers, because Vorbis wants audio to begin on a
        // fresh page.
        WritePages(ogg_stream_flush);
    }

    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_info_clear(&info);
    }

    // No frames at all end the stream.
    void Encode(const std::vector<std::vector<float>>& channels, size_t first, size_t count) {
        float** input = vorbis_analysis_buffer(&analysis, static_cast<int>(count));
        for (const std::vector<float>& channel : channels)
            std::copy_n(channel.data() + first, count, *input++);
        vorbis_analysis_wrote(&analysis, static_cast<int>(count));
        // A call may yield no block or several, since the encoder gathers samples until a block is
        // full.
        while (vorbis_analysis_blockout(&analysis, &block) == 1) {
            ogg_packet packet;
            // With plain variable bitrate a block gives its packet directly. A managed bitrate
            // would need the vorbis_bitrate calls in between.
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
            WritePages(ogg_stream_pageout);
        }
    }

private:
    // ogg_stream_flush gives pages while any data is left, ogg_stream_pageout only when a page is
    // full or the stream has ended. A page's memory belongs to the stream, so it is written before
    // the next call.
    void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream, &page) != 0;) {
            out.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& out;
    vorbis_info info;
    vorbis_dsp_state analysis;
    vorbis_block block;
    ogg_stream_state stream;
};

}  // namespace

void WriteOgg(const std::filesystem::path& file, const std::vector<std::vector<float>>& channels,
              int sampleRate, float quality) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out{file, std::ios::binary};
    Encoder encoder{out, static_cast<int>(channels.size()), sampleRate, quality};
    const size_t frames = channels.front().size();
    // 10000 frames go in as 4096, 4096 and 1808.
    for (size_t first = 0; first < frames; first += kFramesAtOnce)
        encoder.Encode(channels, first, std::min(kFramesAtOnce, frames - first));
    encoder.Encode(channels, frames, 0);
    // Stream errors stick, so this one check also catches a failed open or an earlier failed
    // write.
    if (!out.flush()) throw std::runtime_error{"Can't write " + file.string()};
}

}  // namespace synth
