# The CPU per tick of the plug-in's timer, from the measurements of balloon_bench.exe that
# tools/bench collects: one line per run,
#   RUN seconds S ticks T paints P cpu_ms C busy_ms B draw_ms D
# where RUN is idle (no timer), whole or invalidated (what each tick paints). Prints the medians:
# the idle CPU and busy time, what a tick costs on top of them when painting the whole balloon
# and what it invalidated, and the ratio of the two.
#
#   awk -f tools/bench-ticks.awk MEASUREMENTS...

# The median of list[1..n]; sorts the list.
function median(list, n,   i, j, t) {
  for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j)
    if (list[j] < list[i]) { t = list[i]; list[i] = list[j]; list[j] = t }
  return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
}

{ n[$1]++; cpu[$1, n[$1]] = $9; busy[$1, n[$1]] = $11; draw[$1, n[$1]] = $13; ticks[$1, n[$1]] = $5 }

END {
  for (i = 1; i <= n["idle"]; ++i) { c[i] = cpu["idle", i]; b[i] = busy["idle", i] }
  idleCpu = median(c, n["idle"]); idleBusy = median(b, n["idle"])
  printf "without the timer, in 20 s: CPU %.1f ms, busy %.1f ms\n", idleCpu, idleBusy
  for (m = 1; m <= 2; ++m) {
    mode = m == 1 ? "whole" : "invalidated"
    for (i = 1; i <= n[mode]; ++i) {
      t = ticks[mode, i] > 0 ? ticks[mode, i] : 1
      c[i] = (cpu[mode, i] - idleCpu) / t; b[i] = (busy[mode, i] - idleBusy) / t
      d[i] = draw[mode, i] / t
    }
    perCpu[mode] = median(c, n[mode]); perBusy[mode] = median(b, n[mode])
    perDraw[mode] = median(d, n[mode])
    printf "painting %-11s per tick: in Draw %.3f ms, busy %.3f ms, process CPU %.3f ms\n",
           mode, perDraw[mode], perBusy[mode], perCpu[mode]
  }
  printf "invalidated / whole, per tick: in Draw %.2f, busy %.2f, process CPU %.2f   (goal <= 0.5)\n",
         perDraw["invalidated"] / perDraw["whole"], perBusy["invalidated"] / perBusy["whole"],
         perCpu["invalidated"] / perCpu["whole"]
}
