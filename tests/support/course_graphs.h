#pragma once
// Graphs for the traversal, distance, Euler and Hamilton tests, and the networkx answers to
// the same questions (tests/data/course_networkx.py).

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/graph.h"
#include "core/model/walk.h"
#include "support/graph_builder.h"
#include "support/temp_dir.h"

namespace uz::course_test {

using Arc = test::Arc;

/// n vertices (on a diagonal) and the edges in the given order (a → b), stored as given: loops
/// and repeated pairs too, which the editor would refuse.
inline TGraph Build(int n, const std::vector<Arc>& edges, bool directed = false,
                    bool weighted = false) {
  return test::Graph(n, edges, {.directed = directed, .weighted = weighted, .asGiven = true});
}

/// The walk runs along g's edges (arcs forward): one vertex more than edges, each edge
/// joining the vertices on either side of it.
inline void ExpectWalk(const TGraph& g, const TWalk& w, const std::string& what) {
  ASSERT_EQ(w.vertices.size(), w.edges.size() + (w.vertices.empty() ? 0 : 1)) << what;
  for (std::size_t i = 0; i < w.edges.size(); ++i) {
    const int a = g.Num(g.E[w.edges[i]]->p1), b = g.Num(g.E[w.edges[i]]->p2);
    const int x = w.vertices[i], y = w.vertices[i + 1];
    EXPECT_TRUE((a == x && b == y) || (!g.Orgraph && a == y && b == x)) << what << " step " << i;
  }
}

/// The answers of the networkx script tests/data/<script> for each graph (with the start
/// vertex of its traversals, which scripts without traversals ignore): per graph, every output
/// line's words after its keyword, by keyword in order. Empty when python3 or networkx is
/// missing (the caller fails then).
inline std::vector<std::multimap<std::string, std::vector<std::string>>> NetworkxScript(
    const std::string& script, const std::vector<const TGraph*>& graphs,
    const std::vector<int>& starts) {
  testing_support::TempDir dir;
  const std::string path = dir.File("graphs.txt");
  {
    std::ofstream f(path);
    for (std::size_t k = 0; k < graphs.size(); ++k) {
      const TGraph& g = *graphs[k];
      f << "graph " << g.VCount() << ' ' << g.Orgraph << ' ' << g.Vzves << ' ' << starts[k] << '\n';
      for (int j = 1; j <= g.ECount(); ++j)
        f << "edge " << g.Num(g.E[j]->p1) << ' ' << g.Num(g.E[j]->p2) << ' ' << g.E[j]->ves << '\n';
      f << "end\n";
    }
  }
  const std::string command =
      std::string("python3 ") + UZLOVIK_TEST_DATA_DIR + "/" + script + " '" + path + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::vector<std::multimap<std::string, std::vector<std::string>>> out;
  if (!pipe) return out;
  std::string text;
  char buffer[4096];
  while (std::size_t got = fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, got);
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string key, word;
    words >> key;
    std::vector<std::string> rest;
    while (words >> word) rest.push_back(word);
    if (key == "graph")
      out.emplace_back();
    else if (key != "end" && !out.empty())
      out.back().emplace(key, rest);
  }
  return out;
}

/// networkx's answers to the traversal, distance and Euler questions
/// (tests/data/course_networkx.py), as `NetworkxScript` gives them.
inline std::vector<std::multimap<std::string, std::vector<std::string>>> Networkx(
    const std::vector<const TGraph*>& graphs, const std::vector<int>& starts) {
  return NetworkxScript("course_networkx.py", graphs, starts);
}

/// Numbers as the words networkx prints.
inline std::vector<std::string> Words(const std::vector<int>& numbers) {
  std::vector<std::string> w;
  for (int x : numbers) w.push_back(std::to_string(x));
  return w;
}

}  // namespace uz::course_test
