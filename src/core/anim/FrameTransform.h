// Keyframes of an animated image: the abstract kind and its position, rotation and colour forms.
#pragma once

#include <string>

// frame is the animation frame the keyframe applies to. getCopy returns a new heap object of the
// concrete kind, and the caller owns it.
class FrameTransform {
public:
  explicit FrameTransform(int frame) : frame(frame) {}
  virtual FrameTransform* getCopy() const = 0;
  virtual std::string getTypeName() const = 0;
  virtual ~FrameTransform() = default;

  int frame = 0;
};

class FramePosition : public FrameTransform {
public:
  FramePosition(int frame, int x, int y, bool visible) : FrameTransform(frame), x(x), y(y), visible(visible) {}
  // The copy goes through the copy constructor, so frame and every field of the kind are carried
  // over.
  FrameTransform* getCopy() const override { return new FramePosition(*this); }
  std::string getTypeName() const override { return "Position"; }

  int x = 0;
  int y = 0;
  bool visible = true;
};

class FrameRotation : public FrameTransform {
public:
  // The constructor takes flipVertical before flipHorizontal.
  FrameRotation(int frame, double angle, int centerX, int centerY, bool flipVertical, bool flipHorizontal)
      : FrameTransform(frame), angle(angle), centerX(centerX), centerY(centerY), flipVertical(flipVertical),
        flipHorizontal(flipHorizontal) {}
  FrameTransform* getCopy() const override { return new FrameRotation(*this); }
  std::string getTypeName() const override { return "Rotation"; }

  double angle = 0;
  int centerX = 0;
  int centerY = 0;
  bool flipVertical = false;
  bool flipHorizontal = false;
};

class FrameColor : public FrameTransform {
public:
  FrameColor(int frame, int red, int green, int blue, int alpha)
      : FrameTransform(frame), red(red), green(green), blue(blue), alpha(alpha) {}
  FrameTransform* getCopy() const override { return new FrameColor(*this); }
  std::string getTypeName() const override { return "Color"; }

  // Each channel starts at 255, which with SDL colour and alpha modulation means no tint and full
  // opacity. The values are not clamped here.
  int red = 255;
  int green = 255;
  int blue = 255;
  int alpha = 255;
};
