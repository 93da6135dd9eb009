#!/usr/bin/env python3
# Answers the traversal, distance and Euler questions with networkx, for the core's
# differential tests.
#   course_networkx.py FILE
# FILE holds graphs, each as a line "graph <n> <directed 0|1> <weighted 0|1> <start>", a
# line "edge <a> <b> <weight>" per edge (vertices from 1) and a line "end". For each graph in
# order prints "graph <k>" (from 0), then
#   bfs <vertices in breadth-first order from the start, neighbours in increasing number>
#   level <vertices> (one line per level, from the start's)
#   dfs <vertices in depth-first preorder>   post <the same traversal's postorder>
#   topo <order> (smallest available vertex first) | topo cycle   (directed graphs only)
#   row <distances from vertex s to 1..n, "inf" where none> for s = 1..n | negcycle
#   girth <edges of a shortest cycle | inf>   (undirected graphs only)
#   euler cycle|path|none   (vertices without edges ignored)
# and "end".
import sys
import networkx as nx


def read(path):
    graphs = []
    with open(path) as f:
        for line in f:
            words = line.split()
            if not words:
                continue
            if words[0] == "graph":
                n, directed, weighted, start = map(int, words[1:])
                g = nx.DiGraph() if directed else nx.Graph()
                g.add_nodes_from(range(1, n + 1))
                graphs.append((g, bool(weighted), start))
            elif words[0] == "edge":
                a, b, w = map(int, words[1:])
                graphs[-1][0].add_edge(a, b, weight=w)
    return graphs


def in_order(g):
    """The same graph with every vertex's neighbours stored in increasing order, so that
    networkx's traversals take them in that order on every version (older ones have no
    sort_neighbors argument)."""
    h = g.__class__()
    h.add_nodes_from(sorted(g))
    h.add_edges_from(sorted((min(a, b), max(a, b)) if not g.is_directed() else (a, b)
                            for a, b in g.edges()))
    return h


def girth(g):
    """The length of a shortest cycle of an undirected simple graph, or inf: a breadth-first
    search from every vertex, each non-tree edge closing a cycle through it."""
    best = float("inf")
    for s in g:
        depth, parent, queue = {s: 0}, {s: None}, [s]
        for u in queue:
            for w in g[u]:
                if w not in depth:
                    depth[w], parent[w] = depth[u] + 1, u
                    queue.append(w)
                elif parent[u] != w:
                    best = min(best, depth[u] + depth[w] + 1)
    return best


def euler(g):
    core = g.subgraph([v for v in g if g.degree(v) > 0]).copy()
    if core.number_of_nodes() == 0:
        return "none"
    if nx.is_eulerian(core):
        return "cycle"
    return "path" if nx.has_eulerian_path(core) else "none"


def main():
    for k, (g, weighted, start) in enumerate(read(sys.argv[1])):
        print("graph", k)
        n = g.number_of_nodes()
        if 1 <= start <= n:
            h = in_order(g)
            order = [start] + [b for _, b in nx.bfs_edges(h, start)]
            print("bfs", *order)
            for layer in nx.bfs_layers(h, [start]):
                print("level", *sorted(layer, key=order.index))
            print("dfs", *nx.dfs_preorder_nodes(h, start))
            print("post", *nx.dfs_postorder_nodes(h, start))
        if g.is_directed():
            try:
                print("topo", *nx.lexicographical_topological_sort(g))
            except nx.NetworkXUnfeasible:
                print("topo cycle")
        key = "weight" if weighted else None
        negative = weighted and any(d["weight"] < 0 for _, _, d in g.edges(data=True))
        if negative and (not g.is_directed() or nx.negative_edge_cycle(g)):
            print("negcycle")
        else:
            dist = dict(nx.all_pairs_bellman_ford_path_length(g, weight=key) if key
                        else nx.all_pairs_shortest_path_length(g))
            for s in range(1, n + 1):
                print("row", *[dist[s].get(t, "inf") for t in range(1, n + 1)])
        if not g.is_directed():
            shortest = girth(g)
            print("girth", "inf" if shortest == float("inf") else shortest)
        print("euler", euler(g))
        print("end")


main()
