/*
 * Turns the text after `--size` into a WindowSize and stores it only once both numbers have
 * passed, so a missing or refused option leaves the caller's optional as it was.
 */
#pragma once

#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>
#include <string>

struct WindowSize {
    int width = 540;
    int height = 960;
};

/// Adds `--size WxH`, which sets `size` when it is given.
inline void AddSizeOption(CLI::App& app, std::optional<WindowSize>& size) {
    // Holds a reference that is used when the app parses, so `size` must live at least that long.
    const auto read = [&size](const std::string& text) {
        WindowSize asked;
        char rest = 0;
        // The last %c catches leftovers: "540x960p" counts 3, while "12345x600" stops at 1 because
        // a 5 stands where the x should be.
        const bool isPair = std::sscanf(text.c_str(), "%4dx%4d%c", &asked.width, &asked.height, &rest) == 2;
        if (!isPair || std::min(asked.width, asked.height) < 100) {
            throw CLI::ValidationError("--size", "expected WxH, each from 100 to 9999, as in 540x960");
        }
        size = asked;
    };
    app.add_option_function<std::string>("--size", read, "Size of the window in pixels")->type_name("WxH");
}
