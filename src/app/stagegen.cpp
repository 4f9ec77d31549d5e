// orbelle-stagegen: makes the 500 built-in stages from drawn outlines, and checks a stage file with the
// game's own rules (deals and random play).
//   orbelle-stagegen --out assets/data/stages.txt [--seed N] [--sheets DIR]
//   orbelle-stagegen --check assets/data/stages.txt [--runs N] [--plot FILE] [--sheets DIR]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "app/stagegen/builder.h"
#include "app/stagegen/plan.h"
#include "app/stagegen/sheet.h"
#include "app/stagegen/trial.h"
#include "engine/core/random.h"

#include <fmt/format.h>

namespace {

using namespace stagegen;

constexpr int kDealTrials = 200;  // every stage deals within the limit in each of these
constexpr int kDealLimit = 100;
constexpr int kQuickRuns = 50;  // runs to compare candidates
// The chosen stage is judged on the same runs as the check makes (same count, same seed), so the
// generator and the check see the same rates.
constexpr int kCheckRuns = 1000;
std::uint64_t CheckSeed(int id) { return 9000 + static_cast<std::uint64_t>(id); }
constexpr double kLeastRate = 0.10;   // every stage clears at least this often
constexpr double kSafeRate = 0.11;    // what the generator keeps above, a little over the least
constexpr double kOpeningRate = 0.5;  // stages 3 to 10
constexpr double kHardRate = 0.15;    // a stage below this is followed by an easier one
constexpr double kRebound = 0.06;     // by at least this much
constexpr int kOutlineGap = 10;       // no outline twice within this many stages
constexpr double kRoomiest = 1.3;     // an outline that holds more than this of the bottom is drawn small
constexpr std::size_t kEnoughOutlines = 8;
constexpr int kBottomSlack = 2;  // bottom pieces that may move up when an outline is a little small
constexpr int kStagesPerSheet = 50;

struct Chosen {
  Design design;
  std::string layout;
  std::string outline;
  double rate = 0;
};

// The most pieces a layer holds, bottom first; the stage set reaches these and no further.
constexpr int kLayerCaps[] = {66, 65, 46, 31, 4};

std::vector<double> Fractions(int layers, bool inverted) {
  switch (layers) {
    case 2:
      return {0.55, 0.45};
    case 3:
      return inverted ? std::vector<double>{0.33, 0.37, 0.30} : std::vector<double>{0.395, 0.365, 0.24};
    case 5:
      return {0.34, 0.30, 0.22, 0.12, 0.02};
    default:
      return inverted ? std::vector<double>{0.31, 0.34, 0.26, 0.09}
                      : std::vector<double>{0.37, 0.345, 0.2125, 0.0725};
  }
}

std::vector<int> Targets(const StagePlan& p, int structural, double tilt) {
  std::vector<double> f = Fractions(p.layers, p.inverted);
  // tilt > 0 moves pieces up the stack, < 0 down it: taller stacks are harder to clear.
  for (std::size_t z = 0; z < f.size(); ++z) f[z] *= 1 + tilt * (static_cast<double>(z) - 1.2);
  double sum = 0;
  for (double x : f) sum += x;
  std::vector<int> t;
  int given = 0;
  for (std::size_t z = 0; z < f.size(); ++z) {
    bool fixedLayer = z < p.reserved.size() && p.reserved[z].size() == kRows;
    int n = fixedLayer ? static_cast<int>(p.fixed[z].size())
                       : static_cast<int>(std::lround(f[z] / sum * structural));
    t.push_back(std::max(1, n));
    given += t.back();
  }
  // The difference goes to the biggest free layer; what passes a layer's cap goes to the others.
  std::size_t big = 0;
  for (std::size_t z = 0; z < t.size(); ++z)
    if (!(z < p.reserved.size() && p.reserved[z].size() == kRows) && t[z] > t[big]) big = z;
  t[big] += structural - given;
  for (int pass = 0; pass < 3; ++pass)
    for (std::size_t z = 0; z < t.size(); ++z) {
      int over = t[z] - kLayerCaps[std::min<std::size_t>(z, 4)];
      if (over <= 0) continue;
      t[z] -= over;
      for (std::size_t k = 0; k < t.size() && over > 0; ++k) {
        int room = kLayerCaps[std::min<std::size_t>(k, 4)] - t[k];
        int move = std::min(room, over);
        if (k != z && move > 0) t[k] += move, over -= move;
      }
    }
  return t;
}

// Pieces per layer that the builder lays before big pieces are merged.
std::vector<int> ExactTargets(const StagePlan& p) {
  std::vector<int> t = p.layerPieces;
  auto pinnedOf = [&](std::size_t z, char kind) {
    int n = 0;
    if (z < p.fixed.size())
      for (const Piece& q : p.fixed[z]) n += q.kind == kind;
    return n;
  };
  std::size_t top = t.size() - 1;
  t[0] += 3 * (p.specials.largeBearsOnBottom - pinnedOf(0, 'I'));
  std::size_t upper = std::min<std::size_t>(1, top);
  t[upper] +=
      3 * (p.specials.largeBears - p.specials.largeBearsOnBottom - (upper ? pinnedOf(upper, 'I') : 0));
  if (p.specials.suitcase) {
    std::size_t z = p.specials.suitcaseLayer < 0 ? top : static_cast<std::size_t>(p.specials.suitcaseLayer);
    if (pinnedOf(z, 'D') == 0) t[z] += 5;
  }
  return t;
}

// Pieces the builder lays, counting a large bear as the four tiles and the suitcase as the six it
// replaces.
int Structural(const StagePlan& p) {
  int n = p.Pieces() + 3 * p.specials.largeBears + (p.specials.suitcase ? 5 : 0);
  for (auto& layer : p.fixed)
    for (const Piece& q : layer) n -= q.kind == 'I' ? 3 : q.kind == 'D' ? 5 : 0;
  return n;
}

std::array<bool, kCells> Shape(const std::string& layout) { return Silhouette(Design::FromLayout(layout)); }

class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed), plan_(MakePlan(seed)), seed_(seed) {}

  std::vector<Chosen> Run() {
    std::vector<Chosen> stages(kStages + 1);
    redone_.assign(kStages + 1, false);
    for (int id = 1; id <= kStages; ++id) {
      const StagePlan& p = plan_[static_cast<std::size_t>(id)];
      std::optional<Chosen> made;
      if (!p.layout.empty()) {
        made = Chosen{Design::FromLayout(p.layout), p.layout, id == 1 ? "block" : "cup",
                      JudgedRate(p.layout, id)};
      } else {
        made = Make(p, stages, 0);
        // A hard stage that the next cannot follow with an easier one is made again, less hard.
        if (!made && id > 3 && stages[static_cast<std::size_t>(id - 1)].rate < kHardRate &&
            !redone_[static_cast<std::size_t>(id - 1)]) {
          Forget(id - 1, stages);
          redone_[static_cast<std::size_t>(id - 1)] = true;
          id -= 2;
          continue;
        }
        if (!made) {
          std::fprintf(stderr, "stagegen: stage %d cannot be made\n", id);
          std::exit(1);
        }
      }
      stages[static_cast<std::size_t>(id)] = *made;
      const Chosen& c = *made;
      std::fprintf(stderr, "%3d %-14s %d layers %3d faces  rate %.2f (aim %.2f)\n", id, c.outline.c_str(),
                   p.layers, c.design.Faces(), c.rate, p.targetRate);
      used_[c.outline].push_back(id);
      layouts_.insert(c.layout);
    }
    return stages;
  }

 private:
  // -1 when a deal needs more than the limit.
  double Rate(const std::string& layout, int id, int runs) {
    int clears = Clears(layout, runs, seed_ * 1000003ULL + static_cast<unsigned>(id), kDealLimit);
    return clears < 0 ? -1 : clears / static_cast<double>(runs);
  }
  static double JudgedRate(const std::string& layout, int id) {
    return std::max(0, Clears(layout, kCheckRuns, CheckSeed(id), kDealLimit)) /
           static_cast<double>(kCheckRuns);
  }

  // Outlines not seen in the last stages: the least used few, then others at random.
  // Only outlines that hold the bottom layer drawn no larger than the grid: a bigger bottom would need
  // the outline scaled past the grid's edge, which cuts its features off.
  // Of those, the ones that need not be drawn much smaller either, while there are enough of them: a
  // shape drawn small narrows its holes and gaps below the size of a piece.
  std::vector<const Outline*> OutlinesFor(int id, int bottom, int leastUsed, int others) {
    std::vector<const Outline*> open, roomy;
    for (const Outline& o : Outlines()) {
      auto it = used_.find(o.name);
      if (it != used_.end() && !it->second.empty() && id - it->second.back() < kOutlineGap) continue;
      if (Capacity(o) + kBottomSlack < bottom) continue;
      open.push_back(&o);
      if (Capacity(o) > bottom * kRoomiest) roomy.push_back(&o);
    }
    if (open.size() - roomy.size() >= kEnoughOutlines)
      std::erase_if(
          open, [&](const Outline* o) { return std::find(roomy.begin(), roomy.end(), o) != roomy.end(); });
    std::shuffle(open.begin(), open.end(), random_);
    std::vector<std::pair<std::size_t, std::size_t>> order;
    order.reserve(open.size());
    for (std::size_t k = 0; k < open.size(); ++k) order.emplace_back(used_[open[k]->name].size(), k);
    std::sort(order.begin(), order.end());
    std::vector<const Outline*> picked;
    for (std::size_t k = 0; k < order.size() && static_cast<int>(picked.size()) < leastUsed; ++k)
      picked.push_back(open[order[k].second]);
    for (const Outline* o : open)
      if (static_cast<int>(picked.size()) < leastUsed + others &&
          std::find(picked.begin(), picked.end(), o) == picked.end())
        picked.push_back(o);
    return picked;
  }

  bool Sound(const Design& d, const std::string& layout, int id, const std::vector<Chosen>& before) {
    if (!Faults(d, true).empty() || FreeAtStart(layout) != 0) return false;
    if (!IsMirrorSymmetric(d) && id > 2) return false;
    if (layouts_.count(layout)) return false;
    auto shape = Shape(layout);
    for (int k = std::max(1, id - kOutlineGap + 1); k < id; ++k)
      if (Shape(before[static_cast<std::size_t>(k)].layout) == shape) return false;
    return true;
  }

  void Forget(int id, std::vector<Chosen>& stages) {
    Chosen& c = stages[static_cast<std::size_t>(id)];
    used_[c.outline].pop_back();
    layouts_.erase(c.layout);
    c = Chosen{};
  }

  std::optional<Chosen> Make(const StagePlan& p, const std::vector<Chosen>& before, double least) {
    const Chosen& last = before[static_cast<std::size_t>(p.id - 1)];
    double floor = std::max(least, p.id <= 10 ? kOpeningRate + 0.02 : kSafeRate);
    if (p.id > 3 && last.rate < kHardRate) floor = std::max(floor, last.rate + kRebound);
    // A stage made again after its follower failed must not be hard.
    if (redone_[static_cast<std::size_t>(p.id)]) floor = std::max(floor, kHardRate + 0.01);
    struct Try {
      Chosen chosen;
      double quick;
    };
    std::map<std::string, int> rejected;
    std::vector<Try> tries;
    const Lattice kLattices[] = {Lattice::Brick, Lattice::Offset, Lattice::Shingle, Lattice::Stack};
    auto hopeful = [&] {
      return std::count_if(tries.begin(), tries.end(), [&](const Try& t) { return t.quick >= floor; });
    };
    int bottom = !p.layerPieces.empty() ? ExactTargets(p)[0] : Targets(p, Structural(p), 0)[0];
    for (int round = 0; round < 10 && (hopeful() < 3 || round < 1); ++round) {
      for (const Outline* outline : OutlinesFor(p.id, bottom, round == 0 ? 2 : 0, round == 0 ? 3 : 4)) {
        for (int variant = 0; variant < 4; ++variant) {
          Recipe r;
          r.outline = outline;
          r.specials = p.specials;
          r.fixed = p.fixed;
          r.reserved = p.reserved;
          r.strays = p.strays;
          r.totalPieces = p.Pieces();
          r.inverted = p.inverted;
          r.caps.assign(std::begin(kLayerCaps), std::end(kLayerCaps));
          int structural = Structural(p);
          double tilt = (variant % 2 ? 0.12 : -0.12) * (round % 2 ? 1 : -1);
          if (!p.layerPieces.empty()) {
            r.targets = ExactTargets(p);
            r.exact = true;
          } else {
            r.targets = Targets(p, structural, p.inverted ? 0 : tilt);
          }
          r.styles = outline->styles;
          if (variant >= 2) std::rotate(r.styles.begin(), r.styles.begin() + 1, r.styles.end());
          // The second layer sits piece on piece or across the rows' seams, which keeps nearly as many
          // pieces as the bottom inside the outline; the layers above vary more.
          Lattice first = p.inverted              ? Lattice::Brick
                          : (variant + round) % 2 ? Lattice::Shingle
                                                  : Lattice::Stack;
          r.lattices = {first, kLattices[(variant + 1) % 4], kLattices[(variant + round + 2) % 4]};
          // Exact counts high up need every layer piece on piece: an upper piece stands wholly on the one
          // below.
          if (r.exact && variant == 3) r.lattices = {Lattice::Stack};
          r.bottomPhase = (variant + round) % 2;
          std::string failure;
          Design d = Build(r, random_, &failure);
          if (d.layers.empty()) {
            ++rejected[failure];
            continue;
          }
          std::string layout = d.Layout();
          if (!Sound(d, layout, p.id, before)) {
            ++rejected["unsound"];
            continue;
          }
          if (p.inverted != Inverted(d)) {
            ++rejected["inversion"];
            continue;
          }
          double quick = Rate(layout, p.id, kQuickRuns);
          if (quick < 0) {
            ++rejected["deal"];
            continue;
          }
          tries.push_back({{d, layout, outline->name, quick}, quick});
        }
      }
    }
    // Closest to the aim among those safely above the floor; judged again on more runs.
    std::sort(tries.begin(), tries.end(), [&](const Try& a, const Try& b) {
      auto miss = [&](const Try& t) {
        return std::abs(t.quick - p.targetRate) + (t.quick < floor + 0.03 ? 1 : 0);
      };
      return miss(a) < miss(b);
    });
    for (Try& t : tries) {
      if (WorstDeal(t.chosen.layout, kDealTrials, kDealLimit, seed_ + static_cast<unsigned>(p.id)) < 0)
        continue;
      t.chosen.rate = JudgedRate(t.chosen.layout, p.id);
      if (t.chosen.rate < floor) continue;
      return t.chosen;
    }
    std::fprintf(stderr, "stagegen: stage %d has no sound candidate (%zu tried) for layers of", p.id,
                 tries.size());
    for (int n : p.layerPieces) std::fprintf(stderr, " %d", n);
    std::fprintf(stderr, "\n");
    for (const Try& t : tries) std::fprintf(stderr, "  %s %.2f\n", t.chosen.outline.c_str(), t.quick);
    for (auto& [why, n] : rejected) std::fprintf(stderr, "  %s: %d\n", why.c_str(), n);
    return std::nullopt;
  }

  static bool Inverted(const Design& d) {
    for (std::size_t z = 1; z < d.layers.size(); ++z)
      if (d.layers[z].size() > d.layers[z - 1].size()) return true;
    return false;
  }

  std::mt19937_64 random_;
  std::vector<StagePlan> plan_;
  unsigned seed_;
  std::map<std::string, std::vector<int>> used_;
  std::set<std::string> layouts_;
  std::vector<bool> redone_ = std::vector<bool>(kStages + 1);
};

void WriteSheets(const std::vector<SheetEntry>& entries, const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (std::size_t first = 0; first < entries.size(); first += kStagesPerSheet) {
    std::vector<SheetEntry> part(
        entries.begin() + static_cast<std::ptrdiff_t>(first),
        entries.begin() + static_cast<std::ptrdiff_t>(std::min(entries.size(), first + kStagesPerSheet)));
    std::string name = fmt::format("{}/stages-{:03d}.svg", folder, part.front().id);
    std::ofstream(name) << ContactSheet(part, fmt::format("Stages {} to {}", part.front().id, part.back().id),
                                        10);
  }
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The heavy statistics: every stage dealt 200 times and played `runs` times.
int Check(const std::string& path, int runs, const std::string& plot, const std::string& sheets) {
  std::vector<std::string> layouts = ReadLines(path);
  if (layouts.size() != kStages) {
    std::fprintf(stderr, "stagegen: %s holds %zu stages, not %d\n", path.c_str(), layouts.size(), kStages);
    return 1;
  }
  int faults = 0;
  std::vector<double> rate(kStages + 1);
  std::vector<SheetEntry> entries;
  for (int id = 1; id <= kStages; ++id) {
    const std::string& layout = layouts[static_cast<std::size_t>(id - 1)];
    int worst = WorstDeal(layout, kDealTrials, kDealLimit, 7000 + static_cast<unsigned>(id));
    rate[id] = std::max(0, Clears(layout, runs, CheckSeed(id), kDealLimit)) / static_cast<double>(runs);
    std::printf("%3d deal %3d  clear %.3f\n", id, worst, rate[id]);
    if (worst < 0) std::printf("    FAULT: a deal needed more than %d attempts\n", kDealLimit), ++faults;
    if (rate[id] < kLeastRate) std::printf("    FAULT: clears less than one time in ten\n"), ++faults;
    if (id >= 3 && id <= 10 && rate[id] < kOpeningRate)
      std::printf("    FAULT: an opening stage clears less than half the time\n"), ++faults;
    std::string misplaced = Faults(Design::FromLayout(layout), true);
    if (!misplaced.empty()) std::printf("    FAULT: pieces misplaced\n%s", misplaced.c_str()), ++faults;
    entries.push_back({id, layout, "", rate[id]});
  }
  for (int id = 3; id < kStages; ++id)
    if (rate[id] < kHardRate && rate[id + 1] < rate[id] + kRebound)
      std::printf("FAULT: stage %d (%.3f) is hard and %d (%.3f) no easier\n", id, rate[id], id + 1,
                  rate[id + 1]),
          ++faults;
  auto mean = [&](int a, int b) {
    double s = 0;
    for (int id = a; id <= b; ++id) s += rate[id];
    return s / (b - a + 1);
  };
  double quarters[] = {mean(3, 14), mean(15, 26), mean(27, 38), mean(39, 50)};
  std::printf("first fifty by quarters: %.3f %.3f %.3f %.3f\n", quarters[0], quarters[1], quarters[2],
              quarters[3]);
  for (int k = 1; k < 4; ++k)
    if (quarters[k] >= quarters[k - 1])
      std::printf("FAULT: the rate does not fall over the first fifty\n"), ++faults;
  double lo = 1, hi = 0;
  for (int id = 51; id <= kStages; ++id) lo = std::min(lo, rate[id]), hi = std::max(hi, rate[id]);
  std::printf("stages 51-500 range %.3f to %.3f; stages 3-10 %.3f to %.3f\n", lo, hi,
              *std::min_element(rate.begin() + 3, rate.begin() + 11),
              *std::max_element(rate.begin() + 3, rate.begin() + 11));
  if (!plot.empty()) {
    std::vector<RatePoint> points;
    for (int id = 1; id <= kStages; ++id) points.push_back({id, rate[id]});
    std::ofstream(plot) << RatePlot(
        points, fmt::format("How often removing random pairs clears each stage ({} runs a stage)", runs));
  }
  if (!sheets.empty()) WriteSheets(entries, sheets);
  std::printf("%d faults\n", faults);
  return faults ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Makes the built-in stages, or checks a stage file with the game's rules."};
  std::string out, check, plot, sheets;
  unsigned seed = 20240501;
  int runs = kCheckRuns;
  app.add_option("--out", out, "write the 500 stages here, one layout a line");
  app.add_option("--seed", seed, "seed of the generator's choices");
  app.add_option("--check", check, "check a stage file: deals, clear rates, swings");
  app.add_option("--runs", runs, "random-play runs a stage when checking");
  app.add_option("--plot", plot, "with --check: write the plot of clear rates (SVG)");
  app.add_option("--sheets", sheets, "write contact sheets (SVG) into this folder");
  bool showPlan = false;
  app.add_flag("--plan", showPlan, "print what each stage must hold");
  CLI11_PARSE(app, argc, argv);

  if (!check.empty()) return Check(check, runs, plot, sheets);
  if (showPlan) {
    for (const StagePlan& p : MakePlan(seed)) {
      if (p.id == 0) continue;
      const Specials& s = p.specials;
      std::printf(
          "%3d L%d F%3d P%3d gold %d bears %d/%d large %d/%d wrapped %d locked %d stones %d case %d@%d%s aim "
          "%.2f\n",
          p.id, p.layers, p.faces, p.Pieces(), s.gold, s.bearsOnBottom, s.bears, s.largeBearsOnBottom,
          s.largeBears, s.wrapped, s.locked, s.stones, s.suitcase, s.suitcaseLayer,
          p.inverted ? " inverted" : "", p.targetRate);
    }
    return 0;
  }
  if (out.empty()) {
    std::fprintf(stderr, "%s", app.help().c_str());
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  Generator generator(seed);
  std::vector<Chosen> stages = generator.Run();
  std::ofstream file(out);
  std::vector<SheetEntry> entries;
  for (int id = 1; id <= kStages; ++id) {
    file << stages[static_cast<std::size_t>(id)].layout << '\n';
    entries.push_back({id, stages[static_cast<std::size_t>(id)].layout,
                       stages[static_cast<std::size_t>(id)].outline,
                       stages[static_cast<std::size_t>(id)].rate});
  }
  if (!sheets.empty()) WriteSheets(entries, sheets);
  double sums[5] = {}, counts[5] = {}, most[5] = {};
  for (int id = 1; id <= kStages; ++id)
    for (std::size_t z = 0; z < stages[static_cast<std::size_t>(id)].design.layers.size(); ++z) {
      double n = static_cast<double>(stages[static_cast<std::size_t>(id)].design.layers[z].size());
      sums[z] += n, counts[z] += 1, most[z] = std::max(most[z], n);
    }
  for (int z = 0; z < 5; ++z)
    if (counts[z])
      std::fprintf(stderr, "layer %d: average %.1f, most %.0f\n", z, sums[z] / counts[z], most[z]);
  std::fprintf(stderr, "done in %.0f s\n",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return 0;
}
