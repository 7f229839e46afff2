	#A = #B * #C
	#D = #B / #C
	#E = ABS(#B)
	#F = RANDOM
