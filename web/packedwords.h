// The numbers the page reads at every drag step, packed into Int32 words in the module's
// memory (and the lens texts into the lines of one text) rather than built into objects
// (bindings.cpp), and where each lies by name: the page reads them at the offsets the module
// exports (module.lensWords, module.pictureWords).
#pragma once

namespace web {

// Where each number of one lens lies in LensNumbers, by name (module.lensWords): lens n's
// words begin at stride * (n - 1); its two texts in LensTexts' lines begin at line
// textStride * (n - 1).
struct LensWords {
    int stride = 10;
    int focalValue = 0, focalMin = 1, focalMax = 2, focalUsable = 3;
    int positionValue = 4, positionMin = 5, positionMax = 6, positionUsable = 7;
    int inSystem = 8, boxUsable = 9;
    int textStride = 2;
    int focalText = 0, positionText = 1;
};
constexpr LensWords kLensWords;

// Where each number of one picture lies in PictureNumbers, by name (module.pictureWords):
// picture n's words begin at stride * n.
struct PictureWords {
    int stride = 6;
    int changes = 0, drawingWidth = 1, drawingHeight = 2, pixelWidth = 3, pixelHeight = 4,
        address = 5;
};
constexpr PictureWords kPictureWords;

} // namespace web
