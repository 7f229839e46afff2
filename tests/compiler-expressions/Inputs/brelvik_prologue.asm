	; stand-in runtime: start
;BRELVIK MARK DON'T CHANGE
