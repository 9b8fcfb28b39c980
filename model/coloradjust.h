#pragma once

// One colour-adjustment item of a screen or an input; also the index into their nine colour
// values. The processor knows them by the keys "br", "bg", "bb", "dr", "dg", "db", "dw", "bw",
// "bs" in this order. The value travels beside the item as a separate integer.
enum NEWColorAdjust {
    ColorBrightRed = 0,
    ColorBrightGreen = 1,
    ColorBrightBlue = 2,
    ColorDarkRed = 3,
    ColorDarkGreen = 4,
    ColorDarkBlue = 5,
    ColorBrightness = 6,
    ColorContrast = 7,
    ColorSaturation = 8,
};
