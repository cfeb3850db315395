/* encode-ogg: a 16-bit PCM WAV file (mono or stereo, any rate) written as OGG Vorbis, for
 * the browser build's data (cmake/Web.cmake; docs/web.md). Debian has no Vorbis encoder
 * program, but libvorbisenc is in libvorbis-dev, so this is ours.
 *   encode-ogg IN.wav OUT.ogg [QUALITY]      QUALITY: -0.1 to 1 (libvorbisenc's VBR), 0.4 if left out
 * Exit status 0 when written, 1 (with the file and why) when the input cannot be read or
 * the output written; no partial output file is left. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vorbis/vorbisenc.h>

static uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }
static uint16_t le16(const unsigned char* p) { return (uint16_t)(p[0] | (p[1] << 8)); }

static int fail(const char* file, const char* why) {
    fprintf(stderr, "encode-ogg: %s: %s\n", file, why);
    return 1;
}

static unsigned char* readFile(const char* path, size_t* size) {
    FILE* f = fopen(path, "rb");
    if (!f) return NULL;
    unsigned char* data = NULL;
    size_t used = 0, capacity = 0;
    for (;;) {
        if (used == capacity) {
            capacity = capacity ? capacity * 2 : 1 << 16;
            unsigned char* grown = realloc(data, capacity);
            if (!grown) {
                free(data);
                fclose(f);
                return NULL;
            }
            data = grown;
        }
        size_t got = fread(data + used, 1, capacity - used, f);
        used += got;
        if (got == 0) break;
    }
    int bad = ferror(f);
    fclose(f);
    if (bad) {
        free(data);
        return NULL;
    }
    *size = used;
    return data;
}

static int writePages(FILE* out, ogg_stream_state* stream, int flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(stream, &page) : ogg_stream_pageout(stream, &page)) {
        if (fwrite(page.header, 1, (size_t)page.header_len, out) != (size_t)page.header_len) return 0;
        if (fwrite(page.body, 1, (size_t)page.body_len, out) != (size_t)page.body_len) return 0;
    }
    return 1;
}

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        fprintf(stderr, "usage: encode-ogg IN.wav OUT.ogg [QUALITY -0.1..1, 0.4 if left out]\n");
        return 2;
    }
    const char* inPath = argv[1];
    const char* outPath = argv[2];
    float quality = argc == 4 ? strtof(argv[3], NULL) : 0.4f;
    if (!(quality >= -0.1f && quality <= 1.0f)) return fail(argv[3], "the quality is from -0.1 to 1");

    size_t size = 0;
    unsigned char* wav = readFile(inPath, &size);
    if (!wav) return fail(inPath, "cannot be read");
    if (size < 12 || memcmp(wav, "RIFF", 4) != 0 || memcmp(wav + 8, "WAVE", 4) != 0) return fail(inPath, "not a WAV file");

    /* The chunks: "fmt " (16-bit PCM) and "data"; every chunk must fit in the file. */
    int channels = 0;
    long rate = 0;
    const unsigned char* samples = NULL;
    size_t sampleBytes = 0;
    for (size_t at = 12; at + 8 <= size;) {
        uint32_t length = le32(wav + at + 4);
        if (length > size - at - 8) return fail(inPath, "a chunk runs past the end of the file");
        const unsigned char* body = wav + at + 8;
        if (memcmp(wav + at, "fmt ", 4) == 0) {
            if (length < 16) return fail(inPath, "its format chunk is too short");
            if (le16(body) != 1 || le16(body + 14) != 16) return fail(inPath, "only 16-bit PCM WAV is encoded");
            channels = le16(body + 2);
            rate = (long)le32(body + 4);
        } else if (memcmp(wav + at, "data", 4) == 0) {
            samples = body;
            sampleBytes = length;
        }
        at += 8 + (size_t)length + (length & 1u);
    }
    if (channels < 1 || channels > 2) return fail(inPath, "only mono and stereo are encoded");
    if (rate < 8000 || rate > 192000) return fail(inPath, "the sample rate is out of range");
    if (!samples) return fail(inPath, "it has no data chunk");
    size_t frames = sampleBytes / (size_t)(2 * channels);

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) return fail(inPath, "libvorbisenc refused the format");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "Button Rush encode-ogg");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1); /* one stream per file: a fixed serial keeps the output the same every time */

    FILE* out = fopen(outPath, "wb");
    if (!out) return fail(outPath, "cannot be written");
    int ok = 1;
    {
        ogg_packet head, commentPacket, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &head, &commentPacket, &codebooks);
        ogg_stream_packetin(&stream, &head);
        ogg_stream_packetin(&stream, &commentPacket);
        ogg_stream_packetin(&stream, &codebooks);
        ok = writePages(out, &stream, 1); /* the audio starts on a page of its own */
    }
    const size_t chunk = 4096;
    for (size_t done = 0; ok;) {
        size_t n = frames - done < chunk ? frames - done : chunk;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, (int)n);
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) {
                    const unsigned char* s = samples + ((done + i) * (size_t)channels + (size_t)c) * 2;
                    buffer[c][i] = (float)(int16_t)le16(s) / 32768.0f;
                }
            done += n;
        }
        vorbis_analysis_wrote(&dsp, (int)n); /* 0 frames: the end of the stream */
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, NULL);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                if (!writePages(out, &stream, 0)) ok = 0;
            }
        }
        if (n == 0) break;
    }
    if (ok) ok = writePages(out, &stream, 1);
    if (fclose(out) != 0) ok = 0;
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    free(wav);
    if (!ok) {
        remove(outPath);
        return fail(outPath, "could not be written whole");
    }
    return 0;
}
