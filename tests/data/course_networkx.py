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
            parts = line.split()
            if not parts:
                continue
            if parts[0] == "graph":
                n, directed, weighted, start = map(int, parts[1:])
                g = nx.DiGraph() if directed else nx.Graph()
                g.add_nodes_from(range(1, n + 1))
                graphs.append((g, bool(weighted), start))
            elif parts[0] == "edge":
                a, b, w = map(int, parts[1:])
                graphs[-1][0].add_edge(a, b, weight=w)
    return graphs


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
            order = [start] + [b for _, b in nx.bfs_edges(g, start, sort_neighbors=sorted)]
            print("bfs", *order)
            for layer in nx.bfs_layers(g, [start]):
                print("level", *sorted(layer, key=order.index))
            print("dfs", *nx.dfs_preorder_nodes(g, start, sort_neighbors=sorted))
            print("post", *nx.dfs_postorder_nodes(g, start, sort_neighbors=sorted))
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
            girth = nx.girth(g)
            print("girth", "inf" if girth == float("inf") else girth)
        print("euler", euler(g))
        print("end")


main()
