;; Hatch patterns: a header line "*NAME, description" followed by one line per family of
;; parallel lines: angle (degrees), origin x, origin y, offset along the line, offset across
;; it, then the dash list (positive dash, negative gap, 0 dot), all at scale 1.
*ANSI31, Linhas a 45 graus (concreto em corte)
45, 0,0, 0,.125
*ANSI32, Linhas duplas a 45 graus
45, 0,0, 0,.375
45, .176776695,0, 0,.375
*ANSI37, Quadriculado a 45 graus
45, 0,0, 0,.125
135, 0,0, 0,.125
*LINE, Linhas horizontais
0, 0,0, 0,.125
*NET, Quadriculado
0, 0,0, 0,.125
90, 0,0, 0,.125
*DASH, Tracos horizontais
0, 0,0, .125,.125, .125,-.125
*DOTS, Pontos
0, 0,0, .03125,.0625, 0,-.0625
