// Stands in for the encoder where the real one cannot show a case: its behaviour is picked by
// FAKE_ENCODER_MODE.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

int main(int argc, char** argv)
{
    const char* mode = std::getenv("FAKE_ENCODER_MODE");
    if (!mode)
        return 9;
    if (std::strcmp(mode, "split-utf8") == 0) {
        // "é" arrives in two reads; the last line is the reason the row fails.
        std::fputs("first line\ncaf\xC3", stderr);
        std::fflush(stderr);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::fputs("\xA9 au lait\n", stderr);
        std::fflush(stderr);
        return 3;
    }
    if (std::strcmp(mode, "copy") == 0) {
        // As fast as an encoder can be: the input, unchanged, as the output, with the messages
        // and the progress block a real run prints.
        const char* input = nullptr;
        for (int i = 1; i + 1 < argc; ++i) {
            if (!input && std::strcmp(argv[i], "-i") == 0)
                input = argv[i + 1]; // the first input is the video
        }
        const auto plain = [](const char* url) { return std::strncmp(url, "file:", 5) == 0 ? url + 5 : url; };
        if (!input || argc < 2)
            return 6;
        std::ifstream in(plain(input), std::ios::binary);
        std::ofstream out(plain(argv[argc - 1]), std::ios::binary | std::ios::trunc);
        out << in.rdbuf();
        if (!in || !out)
            return 7;
        std::fputs("Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'x':\n  Duration: 00:00:00.50, start: 0.000000\n", stderr);
        std::fputs("out_time_us=250000\nprogress=continue\nout_time_us=500000\nprogress=end\n", stdout);
        return 0;
    }
    if (std::strcmp(mode, "silent-fail") == 0)
        return 4;
    if (std::strcmp(mode, "no-output") == 0)
        return 0; // claims success but writes nothing
    if (std::strcmp(mode, "short-output") == 0 && argc > 1) {
        // Claims success for a file that holds less than the input: FAKE_ENCODER_SOURCE, copied.
        const char* source = std::getenv("FAKE_ENCODER_SOURCE");
        const char* output = argv[argc - 1];
        if (std::strncmp(output, "file:", 5) == 0)
            output += 5;
        std::FILE* in = source ? std::fopen(source, "rb") : nullptr;
        std::FILE* out = std::fopen(output, "wb");
        if (!in || !out)
            return 8;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
            std::fwrite(buffer, 1, n, out);
        std::fclose(in);
        std::fclose(out);
        return 0;
    }
    if (std::strcmp(mode, "crash") == 0)
        std::abort();
    if (std::strcmp(mode, "stubborn") == 0) {
        // Ignores the polite stop request: only a kill ends it. Once its input has ended it starts
        // its output (the last argument) and then never finishes it.
        std::signal(SIGTERM, SIG_IGN);
        std::signal(SIGINT, SIG_IGN);
        while (std::fgetc(stdin) != EOF) { }
        const char* output = argv[argc - 1];
        if (std::strncmp(output, "file:", 5) == 0)
            output += 5;
        if (std::FILE* f = std::fopen(output, "wb")) {
            std::fputs("partial output", f);
            std::fclose(f);
        }
        std::this_thread::sleep_for(std::chrono::seconds(60));
        return 0;
    }
    if (std::strcmp(mode, "slow") == 0) {
        // Far longer than any test waits; like the real one it goes on when its pipes break, and it
        // writes its output (the last argument) as it goes.
        std::signal(SIGPIPE, SIG_IGN);
        const char* output = argv[argc - 1];
        if (std::strncmp(output, "file:", 5) == 0)
            output += 5;
        std::FILE* file = std::fopen(output, "wb");
        for (int i = 0; i < 1200; ++i) {
            if (file) {
                std::fputs("frame", file);
                std::fflush(file);
            }
            std::printf("out_time_us=%d\nprogress=continue\n", i * 100000);
            std::fflush(stdout);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return 0;
    }
    if (std::strcmp(mode, "args") == 0) {
        for (int i = 1; i < argc; ++i)
            std::printf("%s\n", argv[i]);
        return 5;
    }
    return 9;
}
