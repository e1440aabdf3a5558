// A simulated host that paints its balloon as BeginPaint's device context lets it: a paint that
// the plug-in's tick brings reaches only what the tick invalidated, so that the latest
// invalidation's rectangle is that paint's clip box. The tests of what a tick repaints (today's
// frame, the memo's marks, the month shown) look at repainted().
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "host_sim/balloon_host.h"
#include "platform/portable/simulated_windows.h"
#include "plugin/exports.h"

class ClippingHost {
 public:
  explicit ClippingHost(platform::Rect content) : content_(content), host_(content) {
    simulated_windows::SetPaintHandler(host_.window(), [this] {
      const auto& invalidations = simulated_windows::Invalidations();
      if (!invalidations.empty()) {
        repainted_.push_back(invalidations.back().rect);
        host_.dc().SetClipBox(platform::ClipRegion::kSimple, invalidations.back().rect);
      }
      simulated_windows::ClearOperations();
      Draw(host_.dc().handle(), content_);
    });
  }
  ClippingHost(const ClippingHost&) = delete;
  ClippingHost& operator=(const ClippingHost&) = delete;

  // A paint of the whole balloon, as the host's own repaint makes it.
  void PaintWhole() { PaintReaching(content_); }
  // A paint through a device context that reaches `clip` alone, as the host's own repaint of
  // what reaches no further makes it.
  void PaintReaching(const platform::Rect& clip) {
    simulated_windows::ClearOperations();
    host_.dc().SetClipBox(platform::ClipRegion::kSimple, clip);
    Draw(host_.dc().handle(), content_);
  }
  // One tick of the plug-in's timer, after the period it runs with: 2.5 s after the first paint,
  // 0.6 s once a later paint gave it its later period. What it had repainted is in repainted().
  void Tick() {
    repainted_.clear();
    const auto timer = simulated_windows::FindTimer(host_.window(), 1);
    ASSERT_TRUE(timer.has_value()) << "no timer on the balloon";
    simulated_windows::Advance(timer->period);
  }
  const std::vector<platform::Rect>& repainted() const { return repainted_; }

 private:
  platform::Rect content_;
  host_sim::BalloonHost host_;
  std::vector<platform::Rect> repainted_;
};
